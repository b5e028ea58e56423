import QtQuick
import QtQuick.Dialogs
import Orlisk.Stats

// The system's save dialog for an export: CSV or JSON, in the user's documents folder under a name with
// today's date. Nothing is written when it is cancelled.
FileDialog {
    id: dialog

    required property HistoryExport job

    title: qsTr("Export sessions")
    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Export")
    nameFilters: [qsTr("CSV spreadsheet (*.csv)"), qsTr("JSON (*.json)")]
    currentFolder: job.documentsFolder()
    selectedFile: job.suggestedFile(selectedNameFilter.index)

    onAccepted: job.exportTo(selectedFile, selectedNameFilter.index)
}
