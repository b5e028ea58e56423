import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui
import Orlisk.Settings

// What happens to a running session while the user is away: three chips ("Keep counting", "Ask when I'm
// back", "Pause"), a line on what counts as away, and how many idle minutes make an absence (1 to 30; idle
// plays no part while the timer keeps counting).
ColumnLayout {
    id: picker

    // The stored AwayAction index and idle minutes.
    property int selectedAction: AwayAction.Ask
    property int idleMinutes: 5

    signal actionChosen(int action)
    signal idleMinutesMoved(int minutes)

    Layout.fillWidth: true
    spacing: 6

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 14
        spacing: 8

        SettingsChip {
            objectName: "awayChipKeepCounting"
            text: qsTr("Keep counting")
            selected: picker.selectedAction === AwayAction.KeepCounting
            onClicked: picker.actionChosen(AwayAction.KeepCounting)
        }
        SettingsChip {
            objectName: "awayChipAsk"
            text: qsTr("Ask when I'm back")
            selected: picker.selectedAction === AwayAction.Ask
            onClicked: picker.actionChosen(AwayAction.Ask)
        }
        SettingsChip {
            objectName: "awayChipPause"
            text: qsTr("Pause")
            selected: picker.selectedAction === AwayAction.Pause
            onClicked: picker.actionChosen(AwayAction.Pause)
        }
    }

    Label {
        objectName: "awayExplanation"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 4
        text: qsTr("A locked screen counts as away at once. Breaks are never paused or asked about.")
        color: Theme.secondaryText
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }

    SliderSetting {
        objectName: "awayIdleMinutesRow"
        Layout.bottomMargin: 8
        enabled: picker.selectedAction !== AwayAction.KeepCounting
        opacity: enabled ? 1 : 0.5
        //: The idle time after which the user counts as away; %1 is a number of minutes ("5 min").
        label: qsTr("after %1 idle").arg(LocalizedText.minutesText(Math.trunc(current)))
        from: 1; to: 30; divisions: 29
        value: picker.idleMinutes
        onMoved: (v) => picker.idleMinutesMoved(Math.trunc(v))
    }
}
