import QtQuick
import Orlisk.Updates

// The "Updates" group of the about panel: its caption and the Updates card. Sized from its parts (not a
// positioner), so that the panel's layout follows the card's height from the first frame on.
Item {
    id: group

    property UpdateService service: null
    readonly property alias card: updatesCard

    implicitHeight: caption.implicitHeight + 8 + updatesCard.implicitHeight

    AboutCaption {
        id: caption
        objectName: "updatesCaption"
        width: parent.width
        text: qsTr("Updates")
        icon: "update"
    }
    UpdatesPanel {
        id: updatesCard
        objectName: "updatesCard"
        y: caption.implicitHeight + 8
        width: parent.width
        height: implicitHeight
        service: group.service
    }
}
