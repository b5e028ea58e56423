import QtQuick
import Orlisk.Settings
import Orlisk.Stats
import Orlisk.Ui

// Today's progress toward the daily goal, for the timer page: the title and "hours / goal" above a bar;
// once the goal is reached the icon changes and the card turns green with one more line.
Rectangle {
    id: card

    required property SessionLog sessionLog
    required property SettingsController controller

    // The goal as it is used: 1 to 24 hours, whatever is stored.
    readonly property int goalHours: controller.settings.goalHours
    readonly property real todayMinutes: sessionLog.todayMinutes
    readonly property bool reached: StatsText.goalReached(todayMinutes, goalHours)
    readonly property real progress: StatsText.goalProgress(todayMinutes, goalHours)
    readonly property color stateColor: reached ? Theme.secondary : Theme.accent

    color: Theme.surface
    radius: 16
    implicitWidth: 420
    implicitHeight: content.height + 2 * 16

    // The progress for a screen reader: "Daily Goal: 2.2 / 8h", and the goal-reached line once it shows.
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("%1: %2").arg(goalTitle.text).arg(goalProgressText.text)
    Accessible.description: reached ? goalReachedLine.text : ""

    Column {
        id: content
        x: 16
        y: 16
        width: card.width - 2 * 16
        spacing: 10

        // The icon, the title taking the room left, and the progress at the far end.
        Item {
            width: parent.width
            height: Math.max(20, goalTitle.implicitHeight, goalProgressText.implicitHeight)

            Icon {
                id: goalIcon
                objectName: "goalIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: card.reached ? "goal-reached" : "flag"
                color: card.stateColor
            }
            Text {
                id: goalTitle
                objectName: "goalTitle"
                anchors.left: goalIcon.right
                anchors.leftMargin: 8
                anchors.right: goalProgressText.left
                anchors.rightMargin: 8
                // Centred on whole pixels, as a layout places it.
                y: Math.round((parent.height - height) / 2)
                text: qsTr("Daily Goal")
                color: Theme.text
                font.pixelSize: 14
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Text {
                id: goalProgressText
                objectName: "goalProgressText"
                anchors.right: parent.right
                y: Math.round((parent.height - height) / 2)
                width: Math.ceil(implicitWidth)
                text: StatsText.goalProgressText(card.todayMinutes / 60, card.goalHours)
                color: card.reached ? Theme.secondary : Theme.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }

        Item {
            objectName: "goalBar"
            width: parent.width
            height: 8

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.track
            }
            Rectangle {
                objectName: "goalBarFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                // A sliver of progress still shows its round ends.
                width: card.progress > 0 ? Math.max(height, parent.width * card.progress) : 0
                radius: height / 2
                color: card.stateColor
                Behavior on width { enabled: !Motion.reduced; NumberAnimation { duration: 150 } }
            }
        }

        Text {
            id: goalReachedLine
            objectName: "goalReachedLine"
            width: parent.width
            visible: card.reached
            text: qsTr("Goal reached! Great work today.")
            color: Theme.secondary
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
    }
}
