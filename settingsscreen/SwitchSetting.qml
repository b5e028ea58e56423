import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui

// A title, an optional subtitle under it, and an on/off switch on the trailing side. `toggled` runs with the
// new truth value when the user flips the switch (or clicks the texts beside it).
Item {
    id: row

    property string title
    property string subtitle
    // The stored value.
    property bool checked

    readonly property alias control: toggle

    signal toggled(bool checked)

    Layout.fillWidth: true
    implicitHeight: line.implicitHeight + 28

    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Label {
                objectName: "switchTitle"
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: 15
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "switchSubtitle"
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                text: row.subtitle
                color: Theme.secondaryText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                lineHeight: 1.15
                horizontalAlignment: Text.AlignLeft
            }

            TapHandler {
                onTapped: {
                    toggle.toggle()
                    row.toggled(toggle.checked)
                }
            }
        }

        Switch {
            id: toggle
            objectName: "switch"
            checked: row.checked
            focusPolicy: Qt.StrongFocus
            padding: 6
            implicitWidth: indicator.implicitWidth + leftPadding + rightPadding
            Accessible.name: row.title
            Accessible.description: row.subtitle
            onToggled: row.toggled(checked)

            // Track and thumb in the program's own colours: accent thumb on the light track when on,
            // grey thumb on the plain track when off.
            indicator: Item {
                implicitWidth: 44
                implicitHeight: 28
                x: toggle.leftPadding
                y: toggle.topPadding + (toggle.availableHeight - height) / 2

                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 14
                    radius: 7
                    color: toggle.checked ? Theme.switchTrackOn : Theme.track
                    Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 120 } }
                }
                Item {
                    // The thumb with its focus and press halo. Leading end when off, trailing end when on;
                    // mirrored in right-to-left layouts.
                    width: 20
                    height: 20
                    y: (parent.height - height) / 2
                    x: (toggle.checked !== toggle.mirrored) ? parent.width - width : 0
                    Behavior on x { enabled: !Motion.reduced; NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

                    Rectangle {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        radius: 20
                        color: Theme.accentPressed
                        visible: toggle.pressed || toggle.visualFocus
                        // A ring as well with the keyboard focus: the halo alone is too faint to see.
                        FocusRing {
                            targetRadius: 20
                            outset: 0
                            visible: toggle.visualFocus
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: toggle.checked ? Theme.accent : Theme.switchThumbOff
                        border.width: toggle.checked ? 0 : 1
                        border.color: Qt.rgba(0, 0, 0, 0.08)
                        Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 120 } }
                    }
                }
            }
            contentItem: Item {}
        }
    }
}
