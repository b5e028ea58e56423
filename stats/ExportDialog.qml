import QtQuick
import QtQuick.Dialogs
import Orlisk.Stats

// The system's save dialog for an export: CSV or JSON, in the user's documents folder under a name with
// today's date. Nothing is written when it is cancelled.
FileDialog {
    id: dialog

    // Set by its loader once made.
    property HistoryExport job

    title: qsTr("Export sessions")
    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Export")
    nameFilters: [qsTr("CSV spreadsheet (*.csv)"), qsTr("JSON (*.json)")]
    // Each opening starts afresh in the documents folder under the suggested name: what the last opening chose
    // is not kept, or the dialog would show one folder and hand back a file in another.
    function start() {
        if (job) {
            currentFolder = job.documentsFolder()
            suggested = job.suggestedFile(selectedNameFilter.index)
            selectedFile = suggested
        }
        open()
    }
    // The suggested name follows the format chosen while the user has not named the file.
    property url suggested
    Connections {
        target: dialog.selectedNameFilter
        function onIndexChanged() {
            if (dialog.job && dialog.selectedFile === dialog.suggested) {
                dialog.suggested = dialog.job.suggestedFile(dialog.selectedNameFilter.index)
                dialog.selectedFile = dialog.suggested
            }
        }
    }

    onAccepted: if (job) job.exportTo(selectedFile, selectedNameFilter.index)
}
