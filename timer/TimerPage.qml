pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import Orlisk.Timer
import Orlisk.Settings
import Orlisk.Stats
import Orlisk.Ui

// The timer page, top to bottom: mode switch, status line, dial, break hint, control row, "Just 5 minutes",
// the thoughts row and the daily goal card. The column scrolls when the window is too low for it.
FocusScope {
    id: page

    required property FocusTimer timer
    required property SettingsController controller
    // Placed under "Just 5 minutes"; none leaves the place empty.
    property Component thoughtsRow: null
    // The finished work behind the daily goal card; without it the card's place stays empty.
    property SessionLog sessionLog: null
    // What the page says after the user was away or the machine slept; none says nothing.
    property AwayWatch awayWatch: null

    // A message for the screen's snack bar, shown for `milliseconds`.
    signal message(string text, int milliseconds)
    // The finish button was pressed (open session); the screen runs the finish flow.
    signal finishRequested()

    readonly property color phaseColor: PhaseColors.of(timer.phase)
    readonly property bool onBreak: timer.onBreak

    // The break tint: the break's colour at 9 % over the page background, fading in and out over 600 ms.
    // While it fades out after a break it keeps that break's colour.
    property real tint: onBreak ? 1 : 0
    property int tintPhase: SessionType.ShortBreak
    readonly property int loadedPhase: timer.phase
    onLoadedPhaseChanged: if (loadedPhase !== SessionType.Work)
                              tintPhase = loadedPhase
    Component.onCompleted: if (loadedPhase !== SessionType.Work)
                               tintPhase = loadedPhase
    Behavior on tint {
        enabled: !Motion.reduced
        NumberAnimation { duration: 600; easing.type: Easing.InOutQuad }
    }
    readonly property color background: PhaseColors.over(Theme.background, PhaseColors.of(tintPhase), 0.09 * tint)

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            timer.toggle()
            event.accepted = true
        }
    }

    Rectangle {
        objectName: "timerPageBackground"
        anchors.fill: parent
        color: page.background
        // Without a tint it would only repeat the screen's own background: one full-window fill less a frame.
        visible: page.tint > 0
    }

    // What a screen reader says of the dial: the phase and the whole minutes left (counted up in an open
    // session). It changes once a minute, not every second.
    readonly property int spokenMinutes: timer.openSession ? Math.floor(timer.openElapsedSeconds / 60)
                                                           : Math.ceil(timer.remainingSeconds / 60)
    readonly property string spokenPhase: timer.openSession ? qsTr("Open session")
                                          : timer.phase === SessionType.LongBreak ? qsTr("Long break")
                                          : timer.phase === SessionType.ShortBreak ? qsTr("Short break")
                                          : qsTr("Work")
    readonly property string dialSpokenText: timer.openSession
        ? qsTr("%1, %n minutes so far", "", spokenMinutes).arg(spokenPhase)
        : qsTr("%1, %n minutes left", "", spokenMinutes).arg(spokenPhase)

    // As a tap on the mode switch's segment: the switch itself says why when the timer cannot switch now.
    function chooseMode(openSession) {
        modeSwitch.choose(openSession)
    }

    // Room kept clear at the bottom, for a snack bar that must not cover the content.
    property real bottomReserve: 0
    Behavior on bottomReserve {
        enabled: !Motion.reduced
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    // Fitting the page to its height: the dial shrinks first (down to 60 %), then the whole block of timer
    // controls (down to half its size); below that the page scrolls. The cards under it keep their size.
    readonly property real spacing: 10
    readonly property real fixedControlsHeight: modeSwitch.height + statusLine.height + breakHintLine.height
                                                + controlRow.height + justFiveLine.height + 5 * spacing
    readonly property real belowHeight: (thoughtsPlace.visible ? thoughtsPlace.height + spacing : 0)
                                        + (goalCards.count > 0 && goalCards.itemAt(0)
                                           ? goalCards.itemAt(0).height + spacing : 0)
    readonly property real room: flick.height - 32 - belowHeight
    readonly property real dialFit: Math.max(0.6, Math.min(1, (room - fixedControlsHeight) / 280))
    readonly property real controlsFit: Math.max(0.5, Math.min(1, room / (fixedControlsHeight + 280 * dialFit)))

    Flickable {
        id: flick
        objectName: "timerFlickable"
        anchors.fill: parent
        anchors.topMargin: awayBar.height
        anchors.bottomMargin: page.bottomReserve
        contentWidth: width
        contentHeight: Math.max(height, column.height + 32)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: flick.width
            y: Math.max(16, (flick.height - height) / 2)
            spacing: page.spacing

            // The timer controls at their fitted size; their own column is laid out at full size and scaled.
            Item {
                objectName: "timerControls"
                width: parent.width
                height: controls.height * page.controlsFit

                Column {
                    id: controls
                    objectName: "timerControlsColumn"
                    width: parent.width
                    spacing: page.spacing
                    scale: page.controlsFit
                    transformOrigin: Item.Top
                    // Scaled down, drawn at full size into a texture first: texts drawn from the font's glyphs
                    // lose pixels when the scene graph scales them.
                    layer.enabled: page.controlsFit < 1
                    layer.smooth: true

                    ModeSwitch {
                        id: modeSwitch
                        objectName: "modeSwitch"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(300, page.width / page.controlsFit - 48)
                        timer: page.timer
                        controller: page.controller
                        onRefused: text => page.message(text, 2000)
                    }

                    StatusLine {
                        id: statusLine
                        objectName: "statusLine"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(560, page.width / page.controlsFit - 32)
                        timer: page.timer
                        sessionsBeforeLongBreak: page.controller.settings.sessionsPerCycle
                        phaseColor: page.phaseColor
                    }

                    // The dial at its fitted size.
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 280 * page.dialFit
                        height: 280 * page.dialFit

                        TimerDial {
                            objectName: "dial"
                            anchors.fill: parent
                            progress: TimerFormat.dialProgress(page.timer.openSession,
                                                               page.timer.remainingSeconds,
                                                               page.timer.phaseLengthSeconds,
                                                               page.timer.openElapsedSeconds)
                            color: page.phaseColor
                            running: page.timer.running
                            label: page.timer.openSession ? qsTr("FOCUS")
                                   : page.timer.phase === SessionType.LongBreak ? qsTr("LONG BREAK")
                                   : page.timer.phase === SessionType.ShortBreak ? qsTr("SHORT BREAK")
                                   : qsTr("WORK")
                            labelLetterSpacing: page.controller.settings.lang === AppLang.Ar ? 0 : 3
                            timeText: TimerFormat.formatClock(page.timer.openSession ? page.timer.openElapsedSeconds
                                                                                     : page.timer.remainingSeconds)
                            Accessible.role: Accessible.ProgressBar
                            Accessible.name: page.dialSpokenText
                        }
                    }

                    Item {
                        id: breakHintLine
                        width: parent.width
                        height: 24
                        Text {
                            objectName: "breakHint"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 32)
                            text: page.onBreak ? qsTr("Rest your eyes, stretch, drink some water.") : ""
                            color: Theme.secondaryText
                            font.pixelSize: Theme.bodySize
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                        }
                    }

                    ControlRow {
                        id: controlRow
                        objectName: "controlRow"
                        anchors.horizontalCenter: parent.horizontalCenter
                        timer: page.timer
                        phaseColor: page.phaseColor
                        onFinishRequested: page.finishRequested()
                    }

                    Item {
                        id: justFiveLine
                        width: parent.width
                        height: 36
                        JustFiveButton {
                            objectName: "justFiveButton"
                            anchors.centerIn: parent
                            visible: page.timer.isJustFiveOffered
                            onClicked: {
                                page.timer.startJustFive()
                                page.message(qsTr("Only 5 minutes. After that, keep going only if you want to."), 3000)
                            }
                        }
                    }
                }
            }

            Loader {
                id: thoughtsPlace
                objectName: "thoughtsRowPlace"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(520, page.width - 48)
                visible: item !== null
                sourceComponent: page.thoughtsRow
            }

            // One card while there is a log to show (a Repeater rather than a Loader: this Qt's Loader cannot
            // build a component bound to this file).
            Repeater {
                id: goalCards
                model: page.sessionLog ? 1 : 0
                DailyGoalCard {
                    objectName: "dailyGoalCard"
                    x: (column.width - width) / 2
                    width: Math.min(520, page.width - 48)
                    sessionLog: page.sessionLog
                    controller: page.controller
                }
            }
        }
    }

    // The scroll bar shows only while the pointer is over a page that scrolls, or while it moves: built then.
    HoverHandler {
        id: pageHover
    }
    Deferred {
        objectName: "timerScrollBarPlace"
        readonly property Flickable flickable: flick
        wanted: column.height + 32 > flick.height && (pageHover.hovered || flick.moving)
        url: Qt.resolvedUrl("PageScrollBar.qml")
    }

    AwayBar {
        id: awayBar
        objectName: "awayBarPlace"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        watch: page.awayWatch
    }
}
