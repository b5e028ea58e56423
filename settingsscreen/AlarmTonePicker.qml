import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui

// The caption "Alarm Tone" and the five tone chips in index order. A tap on chip i hands the update of
// `alarmTone` to the screen (which does not wait for it) and then asks for the preview of tone i; both happen
// also for the chip already selected.
ColumnLayout {
    id: picker

    // The stored tone index; no chip is selected when it is outside 0 … 4.
    property int selectedIndex

    signal toneChosen(int index)
    signal previewRequested(int index)

    // The order matters: the update is handed over before the preview starts.
    function tap(index) {
        toneChosen(index)
        previewRequested(index)
    }

    Layout.fillWidth: true
    spacing: 12

    Label {
        objectName: "alarmToneCaption"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 14
        text: qsTr("Alarm Tone")
        color: Theme.text
        font.pixelSize: 15
        horizontalAlignment: Text.AlignLeft
    }

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: 16
        spacing: 8

        SettingsChip {
            objectName: "toneChip0"
            text: qsTr("Chime")
            iconName: "chime"
            selected: picker.selectedIndex === 0
            onClicked: picker.tap(0)
        }
        SettingsChip {
            objectName: "toneChip1"
            text: qsTr("Digital")
            iconName: "digital"
            selected: picker.selectedIndex === 1
            onClicked: picker.tap(1)
        }
        SettingsChip {
            objectName: "toneChip2"
            text: qsTr("Pulse")
            iconName: "pulse"
            selected: picker.selectedIndex === 2
            onClicked: picker.tap(2)
        }
        SettingsChip {
            objectName: "toneChip3"
            text: qsTr("Marimba")
            iconName: "marimba"
            selected: picker.selectedIndex === 3
            onClicked: picker.tap(3)
        }
        SettingsChip {
            objectName: "toneChip4"
            text: qsTr("Zen")
            iconName: "zen"
            selected: picker.selectedIndex === 4
            onClicked: picker.tap(4)
        }
    }
}
