pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.About
import Orlisk.Ui

// The program's own share sheet, for a system without a share dialog: the text to pass on, with "Copy" (to the
// clipboard) and "E-mail" (a new mail in the user's mail program). Esc, "Close" or a click beside it closes it.
Popup {
    id: sheet

    property AboutLinks links: null
    property string text
    property string subject
    // The interface's writing direction: the sheet lives in the window's overlay, outside the frame.
    property bool rightToLeft: false
    // "Copied" replaces "Copy" for a moment after a copy.
    property bool copied: false

    // Each line isolated in its own direction (first-strong isolate ... pop), so that the address reads left to
    // right in an Arabic text too. Only for the display: Copy and E-mail pass the text as it is.
    function isolatedLines(text) {
        return text.split("\n").map(line => "\u2068" + line + "\u2069").join("\n")
    }

    function show(text, subject) {
        sheet.text = text
        sheet.subject = subject
        sheet.copied = false
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(440, (parent ? parent.width : 480) - 32)
    padding: 24

    onOpened: copyButton.forceActiveFocus()

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }

    Timer {
        id: copiedTimer
        interval: 2000
        onTriggered: sheet.copied = false
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14
        LayoutMirroring.enabled: sheet.rightToLeft
        LayoutMirroring.childrenInherit: true
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        Text {
            id: title
            objectName: "shareSheetTitle"
            Layout.fillWidth: true
            text: qsTr("Share the app")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // The text as it will be sent; it can be selected and copied in part too.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: body.implicitHeight + 24
            radius: 12
            color: Theme.background
            TextEdit {
                id: body
                objectName: "shareSheetText"
                anchors.fill: parent
                anchors.margins: 12
                text: sheet.isolatedLines(sheet.text)
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                wrapMode: TextEdit.Wrap
                color: Theme.text
                selectionColor: Theme.accent
                font.pixelSize: 14
                horizontalAlignment: TextEdit.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: sheet.text
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            SheetButton {
                objectName: "shareCloseButton"
                text: qsTr("Close")
                textColor: Theme.secondaryText
                onClicked: sheet.close()
            }
            SheetButton {
                objectName: "shareMailButton"
                text: qsTr("E-mail")
                iconName: "mail"
                textColor: Theme.accent
                onClicked: {
                    if (sheet.links)
                        sheet.links.mailText(sheet.subject, sheet.text)
                    sheet.close()
                }
            }
            SheetButton {
                id: copyButton
                objectName: "shareCopyButton"
                text: sheet.copied ? qsTr("Copied") : qsTr("Copy")
                iconName: sheet.copied ? "check" : "copy"
                textColor: Theme.accent
                onClicked: {
                    if (sheet.links)
                        sheet.links.copyText(sheet.text)
                    sheet.copied = true
                    copiedTimer.restart()
                }
            }
        }
    }

    component SheetButton: Button {
        id: button
        property color textColor
        property string iconName
        flat: true
        focusPolicy: Qt.StrongFocus
        leftPadding: 12
        rightPadding: 12
        implicitHeight: 38
        Accessible.name: text
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        contentItem: Row {
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== ""
                width: 16
                height: 16
                name: button.iconName
                color: button.textColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: button.textColor
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
        background: Rectangle {
            radius: 8
            color: button.pressed ? Theme.accentPressed : button.hovered ? Theme.track : "transparent"
            FocusRing {
                targetRadius: 8
                outset: 0
                visible: button.visualFocus
            }
        }
    }
}
