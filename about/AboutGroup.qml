import QtQuick
import QtQuick.Layouts

// One group of the about panel: its caption (a small grey upper-case title with an icon), then its card 8 units
// below. The card is the group's child.
Column {
    id: group

    property alias caption: captionItem.text
    property alias icon: captionItem.icon
    default property alias card: cardSlot.data

    Layout.fillWidth: true
    spacing: 8

    AboutCaption {
        id: captionItem
        width: parent.width
    }
    Item {
        id: cardSlot
        width: parent.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
}
