import QtQuick
import QtQuick.Layouts

// One group of the about panel: its caption (a small grey upper-case title with an icon), then its card 8 units
// below. The card is the group's child, after the caption.
Column {
    id: group

    property string caption
    property string icon

    Layout.fillWidth: true
    spacing: 8

    AboutCaption {
        width: group.width
        text: group.caption
        icon: group.icon
    }
}
