import QtQuick
import Orlisk.Ui

// The caption of a group of the about panel: a small icon and the group's title in upper case (Arabic has
// none), grey and semi-bold with wide letter spacing, like the settings sections' captions.
Item {
    id: caption

    property string text
    property string icon

    implicitHeight: label.implicitHeight

    Icon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        name: caption.icon
        color: Theme.secondaryText
    }
    Text {
        id: label
        anchors.left: glyph.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 6
        text: caption.text.toUpperCase()
        color: Theme.secondaryText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        font.letterSpacing: LayoutMirroring.enabled ? 0 : 1.2
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: caption.text
    }
}
