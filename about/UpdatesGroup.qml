import QtQuick
import Orlisk.Updates

// The "Updates" group of the about panel: its caption and the Updates card.
Column {
    id: group

    property UpdateService service: null
    readonly property alias card: updatesCard

    spacing: 8

    AboutCaption {
        objectName: "updatesCaption"
        width: parent.width
        text: qsTr("Updates")
        icon: "update"
    }
    UpdatesPanel {
        id: updatesCard
        objectName: "updatesCard"
        width: parent.width
        service: group.service
    }
}
