import QtQuick
import Orlisk.Stats

// "Export…": the save dialog, made the first time it is needed, then the export it chose.
Item {
    id: action

    required property HistoryExport job

    function open() {
        loader.active = true
        const dialog = loader.item as ExportDialog
        dialog.open()
    }

    Loader {
        id: loader
        active: false
        sourceComponent: ExportDialog {}
        onLoaded: (item as ExportDialog).job = action.job
    }
}
