import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orlisk.Problems
import Orlisk.Ui

// The window of a start-up that cannot go on: what failed, the system's error and the path, with
// "Open folder" and "Quit". It replaces the program's window; closing it ends the program.
ApplicationWindow {
    id: window

    required property StartupFailure failure

    title: "Orlisk Focus"
    width: 580
    height: Math.max(300, column.implicitHeight + 56)
    minimumWidth: 420
    minimumHeight: 260
    visible: true

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    Component.onCompleted: Theme.dark = failure.dark

    background: Rectangle {
        color: Theme.background
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 28
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                color: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.12)
                Icon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "warning"
                    color: Theme.error
                }
            }
            Label {
                objectName: "failureTitle"
                Layout.fillWidth: true
                text: qsTr("Orlisk Focus can't start")
                color: Theme.text
                font.pixelSize: Theme.titleSize
                font.weight: Theme.titleWeight
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        Label {
            objectName: "failureReason"
            Layout.fillWidth: true
            text: window.failure.reason
            color: Theme.text
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            lineHeight: 1.2
            horizontalAlignment: Text.AlignLeft
        }

        // The path and the system's error, selectable so that they can be copied. Paths read left to right.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: details.implicitHeight + 24
            radius: 10
            color: Theme.surface

            ColumnLayout {
                id: details
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 14
                spacing: 4

                TextEdit {
                    objectName: "failurePath"
                    Layout.fillWidth: true
                    text: window.failure.path
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: Theme.text
                    selectionColor: Theme.accent
                    font.family: "monospace"
                    font.pixelSize: 13
                    LayoutMirroring.enabled: false
                    horizontalAlignment: TextEdit.AlignLeft
                }
                TextEdit {
                    objectName: "failureSystemError"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: window.failure.systemError
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    color: Theme.secondaryText
                    selectionColor: Theme.accent
                    font.pixelSize: 13
                    horizontalAlignment: TextEdit.AlignLeft
                }
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "openFolderButton"
                text: qsTr("Open folder")
                flat: true
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.accent
                onClicked: window.failure.openFolder()
            }
            Button {
                objectName: "quitButton"
                text: qsTr("Quit")
                id: quitButton
                highlighted: true
                font.capitalization: Font.MixedCase
                Material.accent: Theme.accent
                onClicked: Qt.quit()
                // A plain filled shape rather than the style's, whose shadow needs a shader effect that the
                // scene graph's software renderer does not draw (and with it the whole background).
                background: Rectangle {
                    implicitWidth: 64
                    implicitHeight: 36
                    radius: 4
                    color: quitButton.down ? Qt.darker(Theme.accent, 1.2)
                                           : quitButton.hovered ? Qt.lighter(Theme.accent, 1.12) : Theme.accent
                }
            }
        }
    }
}
