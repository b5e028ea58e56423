import QtQuick
import QtQuick.Layouts
import Orlisk.Ui

// A caption and a rounded card that holds the section's rows one below the other. The caption is the title in
// upper case (Arabic has no case and is shown as it is).
ColumnLayout {
    id: section

    property string title
    default property alias rows: card.data
    // The rows as laid out, dividers included.
    readonly property alias rowItems: card.children

    Layout.fillWidth: true
    spacing: 8

    Text {
        objectName: "sectionCaption"
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.rightMargin: 6
        text: section.title.toUpperCase()
        color: Theme.secondaryText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        // Spacing between letters would break the joined letters of Arabic, the one right-to-left language.
        font.letterSpacing: LayoutMirroring.enabled ? 0 : 1.4
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: section.title
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight
        radius: 16
        color: Theme.surface

        ColumnLayout {
            id: card
            width: parent.width
            spacing: 0
        }
    }
}
