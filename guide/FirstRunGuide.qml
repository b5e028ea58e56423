pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// The five-page introduction shown on the first start, in place of the home screen: "Skip" at the trailing end
// of the top line, the pages side by side (swiped, or moved with Left and Right), the page dots, and "Next"
// (an animated scroll to the next page) or, on the last page, "Start focusing". "Skip", Escape and "Start
// focusing" end it with `finished`; whoever shows it stores that it was seen and shows the home screen.
FocusScope {
    id: guide

    // Emitted once, by "Skip", Escape or "Start focusing".
    signal finished()

    readonly property int currentIndex: pageView.currentIndex
    readonly property int pageCount: pageView.count
    readonly property bool onLastPage: currentIndex === pageCount - 1
    property bool done: false

    function finish() {
        if (done)
            return
        done = true
        finished()
    }
    // The page after the one shown (where the scroll stands, rounded), with the scroll animated.
    function next() {
        if (onLastPage) {
            finish()
            return
        }
        // The page under the middle of the view (the scroll position rounded, in either direction), or the one
        // a scroll still under way is heading for, so that quick presses each go one page further.
        const shown = pageView.indexAt(pageView.contentX + pageView.width / 2, pageView.contentY + pageView.height / 2)
        pageView.currentIndex = Math.min(pageCount - 1, Math.max(shown, currentIndex) + 1)
    }
    function previous() {
        if (currentIndex > 0)
            pageView.currentIndex = currentIndex - 1
    }

    // The pages, in order; the texts are looked up again when the language changes.
    readonly property var pages: [
        { icon: "timer", tint: Theme.accent, title: qsTr("Work in sessions"),
          body: qsTr("A focus session runs for a set time with nothing to decide in the middle of it. When it ends, you get a break — and then another session. That rhythm is the whole idea.") },
        { icon: "cup", tint: "#4CAF50", title: qsTr("Breaks are part of it"),
          body: qsTr("Short breaks between sessions, and a long one after a few of them. You can change every duration in Settings — the defaults are a starting point, not a rule.") },
        { icon: "infinity", tint: "#7C6FE0", title: qsTr("Hard to stop once you start?"),
          body: qsTr("Switch the timer to Open session: it counts up and never tells you to stop. A gentle chime can remind you how long it has been, and \"Jot a thought\" keeps a passing idea for later without breaking your focus.") },
        { icon: "windows", tint: "#FFA726", title: qsTr("It keeps counting behind other windows"),
          body: qsTr("A timer you have to keep looking at is not much of a timer. Minimise this window and the session carries on; the alarm brings it back when the time is up. Settings can also start it with Windows, so a work day begins with the timer already there.") },
        { icon: "chart", tint: "#42A5F5", title: qsTr("Honest numbers"),
          body: qsTr("Stats count the sessions you actually finished, against a daily goal you set. Everything stays on this computer — there is no account and nothing is uploaded.") },
    ]

    // Forward is to the left in a right-to-left layout.
    readonly property bool mirrored: LayoutMirroring.enabled
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            guide.finish()
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Left) {
            // The arrows only move between pages: the guide ends by a button or Escape.
            if ((event.key === Qt.Key_Right) !== guide.mirrored) {
                if (!guide.onLastPage)
                    guide.next()
            } else
                guide.previous()
        } else {
            return
        }
        event.accepted = true
    }
    Component.onCompleted: nextButton.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The top line: "Skip" at the trailing end.
    Button {
        id: skipButton
        objectName: "guideSkipButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.rightMargin: 16
        flat: true
        focusPolicy: Qt.StrongFocus
        text: qsTr("Skip")
        Accessible.name: text
        Keys.onReturnPressed: guide.finish()
        Keys.onEnterPressed: guide.finish()
        onClicked: guide.finish()
        contentItem: Text {
            text: skipButton.text
            color: Theme.secondaryText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 64
            implicitHeight: 36
            radius: 8
            color: skipButton.pressed ? Theme.accentPressed : skipButton.hovered ? Theme.track : "transparent"
            FocusRing {
                targetRadius: 8
                outset: 0
                visible: skipButton.visualFocus
            }
        }
    }

    ListView {
        id: pageView
        objectName: "guidePages"
        anchors.top: skipButton.bottom
        anchors.bottom: dots.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottomMargin: 24
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 380
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: guide.pages
        activeFocusOnTab: true
        // Right to left, the view keeps its content where it was when its width changes (first from nothing to
        // the window's width): the page shown would slide out of the view. Put back on the current page.
        onWidthChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
        // What a screen reader says on the page area: the page shown.
        Accessible.role: Accessible.Pane
        Accessible.name: guide.pages[currentIndex] ? guide.pages[currentIndex].title : ""
        Accessible.description: guide.pages[currentIndex] ? guide.pages[currentIndex].body : ""

        delegate: GuidePage {
            required property var modelData
            required property int index
            objectName: "guidePage" + index
            width: pageView.width
            height: pageView.height
            iconName: modelData.icon
            tint: modelData.tint
            title: modelData.title
            body: modelData.body
        }

        FocusRing {
            targetRadius: 16
            outset: -8
            visible: pageView.activeFocus
        }
    }

    // One dot per page; the current one is wider and in the accent colour.
    Row {
        id: dots
        objectName: "guideDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: nextButton.top
        anchors.bottomMargin: 24
        spacing: 6
        Repeater {
            model: guide.pageCount
            Rectangle {
                required property int index
                readonly property bool current: index === guide.currentIndex
                width: current ? 20 : 7
                height: 7
                radius: 3.5
                color: current ? Theme.accent : Theme.track
                Behavior on width {
                    NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
                }
                Behavior on color {
                    ColorAnimation { duration: 220 }
                }
            }
        }
    }

    Button {
        id: nextButton
        objectName: "guideNextButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        focusPolicy: Qt.StrongFocus
        text: guide.onLastPage ? qsTr("Start focusing") : qsTr("Next")
        Accessible.name: text
        Keys.onReturnPressed: guide.next()
        Keys.onEnterPressed: guide.next()
        onClicked: guide.next()
        contentItem: Text {
            text: nextButton.text
            color: Theme.textOnAccent
            font.pixelSize: 15
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 50
            radius: 14
            color: nextButton.pressed ? Qt.darker(Theme.accent, 1.15) : nextButton.hovered ? Qt.lighter(Theme.accent, 1.08) : Theme.accent
            FocusRing {
                targetRadius: 14
                visible: nextButton.visualFocus
            }
        }
    }
}
