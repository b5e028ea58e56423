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
    currentFolder: job ? job.documentsFolder() : ""
    selectedFile: job ? job.suggestedFile(selectedNameFilter.index) : ""

    onAccepted: if (job) job.exportTo(selectedFile, selectedNameFilter.index)
}
