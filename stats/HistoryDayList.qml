pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Stats
import Orlisk.Ui

// The sessions of one day: each one's start and end and its minutes, with "Delete" for one recorded by
// mistake. Follows the log as it changes.
Rectangle {
    id: list

    required property HistoryModel history
    // The ISO date shown.
    required property string date
    signal closeRequested()

    // Read again whenever the figures move (the log changed, the date turned): the binding reads `days` in
    // its expression, since a bare statement that only reads a property is not kept as a dependency.
    readonly property var sessions: history.days.length >= 0 ? history.daySessions(date) : []

    color: Theme.surface
    radius: 16
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        x: 20
        y: 16
        width: list.width - 40
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "dayListTitle"
                Layout.fillWidth: true
                text: list.history.dateText(list.date)
                color: Theme.text
                font.pixelSize: Theme.titleSize
                font.weight: Theme.titleWeight
            }
            Button {
                objectName: "dayListClose"
                flat: true
                font.capitalization: Font.MixedCase
                text: qsTr("Close")
                onClicked: list.closeRequested()
            }
        }
        Text {
            objectName: "dayListEmpty"
            visible: list.sessions.length === 0
            text: qsTr("No sessions on this day.")
            color: Theme.secondaryText
            font.pixelSize: Theme.bodySize
        }
        Repeater {
            model: list.sessions
            RowLayout {
                required property var modelData
                objectName: "daySession"
                Layout.fillWidth: true
                Text {
                    objectName: "daySessionText"
                    Layout.fillWidth: true
                    text: parent.modelData.text
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                    // Times read left to right in every language.
                    textFormat: Text.PlainText
                }
                Button {
                    objectName: "daySessionDelete"
                    flat: true
                    font.capitalization: Font.MixedCase
                    text: qsTr("Delete")
                    Accessible.name: qsTr("Delete the session %1").arg(parent.modelData.text)
                    onClicked: list.history.removeSession(parent.modelData.index)
                }
            }
        }
    }
}
