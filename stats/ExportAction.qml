import QtQuick
import Orlisk.Ui
import Orlisk.Stats

// "Export…": the save dialog, made the first time it is needed (with the dialog module it needs, never with
// the stats page), then the export it chose.
Item {
    id: action

    required property HistoryExport job

    function open() {
        dialog.call("start")
    }

    Deferred {
        id: dialog
        url: Qt.resolvedUrl("ExportDialog.qml")
        givesHost: false
        properties: ({"job": action.job})
    }
}
