import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui
import Orlisk.Settings

// "Gentle chime every" with its "Listen" button and explanation, and the six interval chips (0 = "Off").
// A stored interval that is not one of the six selects no chip. "Listen" asks for the chime preview whatever
// the interval and the sound switch.
ColumnLayout {
    id: picker

    property int lang
    // The stored interval in minutes.
    property int selectedMinutes

    signal intervalChosen(int minutes)
    signal listenRequested()

    readonly property var choices: [0, 15, 30, 45, 60, 90]

    Layout.fillWidth: true
    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 12
        Layout.topMargin: 10
        spacing: 8

        Label {
            objectName: "awarenessTitle"
            Layout.fillWidth: true
            text: SettingsTexts.text(picker.lang, "gentleChimeEvery")
            color: Theme.text
            font.pixelSize: 15
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        Button {
            id: listen
            objectName: "listenButton"
            flat: true
            focusPolicy: Qt.StrongFocus
            text: SettingsTexts.text(picker.lang, "listen")
            leftPadding: 10
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            implicitHeight: 34
            Accessible.name: text
            onClicked: picker.listenRequested()
            contentItem: Row {
                spacing: 6
                LineIcon {
                    name: "listen"
                    color: Theme.accent
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: listen.text
                    color: Theme.accent
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            background: Rectangle {
                radius: 8
                color: listen.pressed ? Theme.accentPressed : listen.hovered ? Theme.track : "transparent"
                border.width: listen.visualFocus ? 2 : 0
                border.color: Theme.accent
            }
        }
    }

    Label {
        objectName: "awarenessExplanation"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: SettingsTexts.text(picker.lang, "gentleChimeExplanation")
        color: Theme.secondaryText
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 8
        Layout.bottomMargin: 16
        spacing: 8

        Repeater {
            model: picker.choices
            SettingsChip {
                id: chip
                required property int modelData
                objectName: "awarenessChip" + chip.modelData
                text: chip.modelData === 0 ? SettingsTexts.text(picker.lang, "off")
                                           : LocalizedText.minutesText(picker.lang, chip.modelData)
                selected: chip.modelData === picker.selectedMinutes
                onClicked: picker.intervalChosen(chip.modelData)
            }
        }
    }
}
