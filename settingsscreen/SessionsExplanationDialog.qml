import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// The modal explanation of "Sessions Before Long Break": a title, two paragraphs and "Got it", which closes
// it. Esc and a click outside close it too. It changes nothing.
Dialog {
    id: dialog

    property bool rightToLeft: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    // Opens and closes at once when motion is reduced.
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced
    width: Math.min(520, (parent ? parent.width : 520) - 56)
    // A body taller than the window is shortened to fit and scrolls.
    margins: 28
    padding: 24
    topPadding: 8
    bottomPadding: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    title: qsTr("Sessions Before Long Break")

    background: Rectangle {
        radius: 16
        color: Theme.surface
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.track
    }

    header: Label {
        objectName: "dialogTitle"
        LayoutMirroring.enabled: dialog.rightToLeft
        text: dialog.title
        color: Theme.text
        font.pixelSize: Theme.titleSize
        font.weight: Theme.titleWeight
        horizontalAlignment: Text.AlignLeft
        padding: 24
        bottomPadding: 8
    }

    // The dialog's only child: its content takes the body's height, and scrolls when the window is shorter.
    Flickable {
        id: bodyView
        anchors.fill: parent
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 472
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Label {
            id: body
            objectName: "dialogBody"
            width: bodyView.width
            text: qsTr("This is how many work sessions you complete before taking a long break instead of the usual short one. Set to 4, for example: you get a short break after each session, and a long one after the 4th.\n\nWhy it matters: focus naturally fades the longer you work, and short breaks alone aren't enough to recharge over a long day. A longer break — a real walk, a proper meal — gives your mind and body time to actually recover, cutting mental fatigue and helping you stay productive without burning out.")
            color: Theme.secondaryText
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.5
            horizontalAlignment: Text.AlignLeft
        }
    }

    footer: Item {
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true
        implicitHeight: gotIt.implicitHeight + 28

        Button {
            id: gotIt
            objectName: "gotItButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            focusPolicy: Qt.StrongFocus
            text: qsTr("Got it")
            Accessible.name: text
            onClicked: dialog.close()
            Keys.onReturnPressed: dialog.close()
            Keys.onEnterPressed: dialog.close()
            contentItem: Text {
                text: gotIt.text
                color: Theme.accent
                font.pixelSize: 14
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: 38
                radius: 10
                color: gotIt.pressed ? Theme.accentPressed : gotIt.hovered ? Theme.track : "transparent"
                FocusRing {
                    targetRadius: 10
                    outset: 0
                    visible: gotIt.visualFocus
                }
            }
        }
    }

    // The same dimming in light and dark.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
        Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 150 } }
    }

    // Opened from the keyboard, "Got it" shows its focus ring as it takes the focus.
    property bool openedByKeyboard: false
    function openFrom(byKeyboard: bool) {
        openedByKeyboard = byKeyboard
        open()
    }
    // Taken off first: a button that kept its focus from the last opening would not hear the new reason.
    onOpened: {
        gotIt.focus = false
        gotIt.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
}
