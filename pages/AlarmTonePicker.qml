import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui

// The caption "Alarm Tone" and the five tone chips in index order. A tap on chip i hands the update of
// `alarmTone` to the screen (which does not wait for it) and then asks for the preview of tone i; both happen
// also for the chip already selected.
ColumnLayout {
    id: picker

    property int lang
    // The stored tone index; no chip is selected when it is outside 0 … 4.
    property int selectedIndex

    signal toneChosen(int index)
    signal previewRequested(int index)

    readonly property var iconNames: ["chime", "digital", "pulse", "marimba", "zen"]

    Layout.fillWidth: true
    spacing: 12

    Label {
        objectName: "alarmToneCaption"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 14
        text: SettingsTexts.text(picker.lang, "alarmTone")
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

        Repeater {
            model: 5
            SettingsChip {
                id: chip
                required property int index
                objectName: "toneChip" + chip.index
                text: SettingsTexts.text(picker.lang, "tone" + chip.index)
                iconName: picker.iconNames[chip.index]
                selected: chip.index === picker.selectedIndex
                onClicked: {
                    picker.toneChosen(chip.index)
                    picker.previewRequested(chip.index)
                }
            }
        }
    }
}
