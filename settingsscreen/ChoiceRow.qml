pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orlisk.Ui

// A title, an optional subtitle under it, and a row of chips of equal width below: one choice of a few.
// `chosen` runs with the index of the chip the user tapped.
ColumnLayout {
    id: row

    property string title
    property string subtitle
    property var choices: []
    property int selectedIndex: 0
    // Names the chips for tests and for the accessibility tree: <chipName><index>.
    property string chipName: "choiceChip"

    signal chosen(int index)

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 14
    Layout.bottomMargin: 16
    spacing: 3

    Text {
        objectName: "choiceTitle"
        Layout.fillWidth: true
        text: row.title
        color: Theme.text
        font.pixelSize: 15
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "choiceSubtitle"
        Layout.fillWidth: true
        visible: row.subtitle !== ""
        text: row.subtitle
        color: Theme.secondaryText
        font.pixelSize: 13
        wrapMode: Text.Wrap
        lineHeight: 1.15
        horizontalAlignment: Text.AlignLeft
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        spacing: 10

        Repeater {
            model: row.choices
            SettingsChip {
                required property int index
                required property string modelData
                objectName: row.chipName + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: modelData
                Accessible.description: row.title
                selected: row.selectedIndex === index
                onClicked: row.chosen(index)
            }
        }
    }
}
