import QtQuick
import Orlisk.Timer
import Orlisk.Ui

// One line of fixed height under the mode switch: the five-minute banner, the open-session hint, or the
// cycle dots, the first that applies.
Item {
    id: status

    required property FocusTimer timer
    required property int sessionsBeforeLongBreak
    required property color phaseColor

    // Running, and the five minutes of a "Just 5 minutes" start were reached less than a minute ago.
    readonly property bool showsBanner: timer.running && timer.justFiveSecondsSinceReached >= 0
                                        && timer.justFiveSecondsSinceReached < 60
    readonly property bool showsHint: !showsBanner && timer.openSession
    readonly property bool showsDots: !showsBanner && !timer.openSession
    readonly property int filledDots: timer.cycleSessionsDone

    implicitWidth: 360
    implicitHeight: 28

    Text {
        objectName: "fiveMinutesBanner"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, status.width)
        visible: status.showsBanner
        text: qsTr("5 minutes done ✓ Keep going if it feels right.")
        color: PhaseColors.shortBreak
        font.pixelSize: 14
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    Text {
        objectName: "openSessionHint"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, status.width)
        visible: status.showsHint
        // Shown while the open session is fresh, faded out once it counted time or runs.
        opacity: !status.timer.running && status.timer.openElapsedSeconds === 0 ? 1 : 0
        Behavior on opacity {
            enabled: !Motion.reduced
            NumberAnimation { duration: 250 }
        }
        text: qsTr("Counts up and never tells you to stop.")
        color: Theme.secondaryText
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    CycleDots {
        objectName: "cycleDots"
        anchors.centerIn: parent
        visible: status.showsDots
        count: status.sessionsBeforeLongBreak
        filled: status.filledDots
        color: status.phaseColor
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("%1 of %2 sessions done").arg(status.filledDots).arg(status.sessionsBeforeLongBreak)
    }
}
