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

    // The stored interval in minutes.
    property int selectedMinutes

    signal intervalChosen(int minutes)
    signal listenRequested()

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
            text: qsTr("Gentle chime every")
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
            text: qsTr("Listen")
            leftPadding: 10
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            implicitHeight: 34
            Accessible.name: text
            onClicked: picker.listenRequested()
            contentItem: Row {
                spacing: 6
                Icon {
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
                FocusRing {
                    targetRadius: 8
                    outset: 0
                    visible: listen.visualFocus
                }
            }
        }
    }

    Label {
        objectName: "awarenessExplanation"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: qsTr("A soft sound while you work, so hours do not slip by unnoticed. It never stops the session.")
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

        SettingsChip {
            objectName: "awarenessChip0"
            text: qsTr("Off")
            selected: picker.selectedMinutes === 0
            onClicked: picker.intervalChosen(0)
        }
        SettingsChip {
            objectName: "awarenessChip15"
            text: LocalizedText.minutesText(15)
            selected: picker.selectedMinutes === 15
            onClicked: picker.intervalChosen(15)
        }
        SettingsChip {
            objectName: "awarenessChip30"
            text: LocalizedText.minutesText(30)
            selected: picker.selectedMinutes === 30
            onClicked: picker.intervalChosen(30)
        }
        SettingsChip {
            objectName: "awarenessChip45"
            text: LocalizedText.minutesText(45)
            selected: picker.selectedMinutes === 45
            onClicked: picker.intervalChosen(45)
        }
        SettingsChip {
            objectName: "awarenessChip60"
            text: LocalizedText.minutesText(60)
            selected: picker.selectedMinutes === 60
            onClicked: picker.intervalChosen(60)
        }
        SettingsChip {
            objectName: "awarenessChip90"
            text: LocalizedText.minutesText(90)
            selected: picker.selectedMinutes === 90
            onClicked: picker.intervalChosen(90)
        }
    }
}
