pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Settings
import Orlisk.Stats
import Orlisk.Ui

// The history part of the stats page: the caption with "Export…", the map of the last thirteen weeks with
// its legend and streak line, and the sessions of the chosen day.
ColumnLayout {
    id: section

    required property SessionLog sessionLog
    required property SettingsController controller
    // Where messages go: a HistorySnackBar.
    required property HistorySnackBar snackBar

    readonly property bool arabic: controller.settings.lang === AppLang.Ar
    // The ISO date whose sessions are open; empty when none.
    property string chosenDate: ""
    readonly property alias history: historyModel
    readonly property alias exporter: exporter

    function openDay(date) {
        chosenDate = date
    }

    spacing: 12

    HistoryModel {
        id: historyModel
        sessionLog: section.sessionLog
        // Weeks begin on Saturday in Arabic, on Monday in English and French.
        weekStart: section.arabic ? 6 : 1
        goalHours: section.controller.settings.goalHours
        onSessionRemoved: message => section.snackBar.show(message, qsTr("Undo"), 8000)
        onSessionRestored: message => section.snackBar.show(message, "", 3000)
        onFailed: message => section.snackBar.show(message, "", 6000)
    }
    Connections {
        target: section.snackBar
        function onActionPressed() { historyModel.undoRemove() }
    }

    HistoryExport {
        id: exporter
        sessionLog: section.sessionLog
        onFinished: (ok, message) => section.snackBar.show(message, "", ok ? 4000 : 8000)
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Text {
            objectName: "historyCaption"
            Layout.fillWidth: true
            text: qsTr("LAST 13 WEEKS")
            color: Theme.secondaryText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.letterSpacing: section.arabic ? 0 : 1.5
        }
        Button {
            objectName: "exportButton"
            flat: true
            font.capitalization: Font.MixedCase
            enabled: !exporter.busy
            text: qsTr("Export…")
            onClicked: exportAction.open()
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: mapColumn.implicitHeight + 32
        color: Theme.surface
        radius: 16

        ColumnLayout {
            id: mapColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10

            HistoryMap {
                id: map
                objectName: "historyMap"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                history: historyModel
                chosenDate: section.chosenDate
                onDayChosen: date => section.openDay(date)
            }

            // Under the grid, as wide as it.
            RowLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: map.gridWidth
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Text {
                    objectName: "streakLine"
                    Layout.fillWidth: true
                    text: historyModel.streakText(historyModel.currentStreak, historyModel.bestStreak)
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                }
                Text {
                    text: qsTr("Less")
                    color: Theme.secondaryText
                    font.pixelSize: 11
                }
                Repeater {
                    model: 5
                    Rectangle {
                        required property int index
                        width: 12
                        height: 12
                        radius: 2
                        color: map.shade(index)
                    }
                }
                Text {
                    text: qsTr("More")
                    color: Theme.secondaryText
                    font.pixelSize: 11
                }
            }
        }
    }

    HistoryDayList {
        objectName: "dayList"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        visible: section.chosenDate !== ""
        history: historyModel
        date: section.chosenDate
        onCloseRequested: section.chosenDate = ""
    }

    ExportAction {
        id: exportAction
        job: exporter
    }
}
