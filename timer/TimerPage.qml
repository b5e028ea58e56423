pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import Orlisk.Timer
import QtQuick.Controls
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

    // A message for the screen's snack bar, shown for `milliseconds`.
    signal message(string text, int milliseconds)
    // The finish button was pressed (open session); the screen runs the finish flow.
    signal finishRequested()

    readonly property color phaseColor: PhaseColors.of(timer.phase)
    readonly property bool onBreak: !timer.openSession && timer.phase >= 1

    // The break tint: the break's colour at 9 % over the page background, fading in and out over 600 ms.
    // While it fades out after a break it keeps that break's colour.
    property real tint: onBreak ? 1 : 0
    property int tintPhase: 1
    readonly property int breakPhase: timer.phase >= 1 ? timer.phase : 0
    onBreakPhaseChanged: if (breakPhase >= 1)
                             tintPhase = breakPhase
    Component.onCompleted: if (breakPhase >= 1)
                               tintPhase = breakPhase
    Behavior on tint {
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

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 32)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: flick.width
            y: Math.max(16, (flick.height - implicitHeight) / 2)
            spacing: 10

            ModeSwitch {
                objectName: "modeSwitch"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(300, page.width - 48)
                timer: page.timer
                controller: page.controller
                onRefused: text => page.message(text, 2000)
            }

            StatusLine {
                objectName: "statusLine"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(560, page.width - 32)
                timer: page.timer
                sessionsBeforeLongBreak: page.controller.settings.sessionsBeforeLongBreak
                phaseColor: page.phaseColor
            }

            TimerDial {
                objectName: "dial"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                height: 280
                progress: TimerFormat.dialProgress(page.timer.openSession, page.timer.remainingSeconds,
                                                   page.timer.phaseLengthSeconds, page.timer.openElapsedSeconds)
                color: page.phaseColor
                running: page.timer.running
                label: page.timer.openSession ? qsTr("FOCUS")
                       : page.timer.phase >= 2 ? qsTr("LONG BREAK")
                       : page.timer.phase === 1 ? qsTr("SHORT BREAK") : qsTr("WORK")
                labelLetterSpacing: page.controller.settings.lang === AppLang.Ar ? 0 : 3
                timeText: TimerFormat.formatClock(page.timer.openSession ? page.timer.openElapsedSeconds
                                                                         : page.timer.remainingSeconds)
            }

            Item {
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
                objectName: "controlRow"
                anchors.horizontalCenter: parent.horizontalCenter
                timer: page.timer
                phaseColor: page.phaseColor
                onFinishRequested: page.finishRequested()
            }

            Item {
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

            Loader {
                objectName: "thoughtsRowPlace"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(520, page.width - 48)
                visible: item !== null
                sourceComponent: page.thoughtsRow
            }

            // One card while there is a log to show (a Repeater rather than a Loader: this Qt's Loader cannot
            // build a component bound to this file).
            Repeater {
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
}
