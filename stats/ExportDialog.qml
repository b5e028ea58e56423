import QtQuick
import QtQuick.Dialogs
import Orlisk.Stats

// The system's save dialog for an export: CSV or JSON, in the user's documents folder under a name with
// today's date. Nothing is written when it is cancelled.
FileDialog {
    id: dialog

    required property HistoryExport exporter

    title: qsTr("Export sessions")
    fileMode: FileDialog.SaveFile
    nameFilters: [qsTr("CSV spreadsheet (*.csv)"), qsTr("JSON (*.json)")]
    currentFolder: exporter.documentsFolder()
    selectedFile: exporter.suggestedFile(selectedNameFilter.index)

    onAccepted: exporter.exportTo(selectedFile, selectedNameFilter.index)
}
