import QtQuick
import QtQuick.Layouts
import Orlisk.Ui

// One figure of the statistics: an icon, the value large in the card's colour, a title and a subtitle.
Rectangle {
    id: card

    property string iconName
    property string value
    property string title
    property string subtitle
    property color tint: Theme.accent

    color: Theme.surface
    radius: 16
    implicitHeight: content.implicitHeight + 2 * 20

    // One line for a screen reader: "Today: 2.5h, 3 sessions".
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: %2, %3").arg(title).arg(value).arg(subtitle)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 20
        spacing: 4

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.bottomMargin: 8
            radius: 12
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.14)
            Icon {
                anchors.centerIn: parent
                width: 22
                height: 22
                name: card.iconName
                color: card.tint
            }
        }
        Text {
            objectName: "statValue"
            Layout.fillWidth: true
            text: card.value
            color: card.tint
            font.pixelSize: 28
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            objectName: "statTitle"
            Layout.fillWidth: true
            text: card.title
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Text {
            objectName: "statSubtitle"
            Layout.fillWidth: true
            text: card.subtitle
            color: Theme.secondaryText
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }
}
