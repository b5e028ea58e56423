import QtQuick
import Orlisk.Thoughts
import Orlisk.Ui

// The timer page's thoughts row: "Jot a thought" (key J) and, while there are thoughts, a small grey chip
// with their number that opens "Thoughts for later".
Item {
    id: row

    required property ThoughtList thoughts

    signal jotRequested()
    signal pageRequested()

    implicitWidth: content.implicitWidth
    implicitHeight: 40

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        PlainTextButton {
            id: jotButton
            objectName: "jotButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Jot a thought")
            iconName: "edit"
            onClicked: row.jotRequested()
            LazyToolTip {
                target: jotButton
                text: jotButton.text
                key: "J"
                shown: jotButton.hovered || jotButton.visualFocus
                delay: jotButton.visualFocus ? 0 : 600
            }
        }

        PlainButton {
            id: chip
            objectName: "thoughtsChip"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.thoughts.count > 0
            implicitHeight: 30
            implicitWidth: contentItem.implicitWidth + 20
            text: String(row.thoughts.count)
            Accessible.name: qsTr("Thoughts for later") + ": " + row.thoughts.count
            onClicked: row.pageRequested()

            background: Rectangle {
                radius: height / 2
                color: chip.pressed ? Qt.darker(Theme.track, 1.1) : chip.hovered ? Qt.lighter(Theme.track, 1.04) : Theme.track
                FocusRing {
                    targetRadius: chip.height / 2
                    visible: chip.visualFocus
                }
            }
            contentItem: Item {
                implicitWidth: children[0].implicitWidth
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        name: "idea"
                        color: Theme.secondaryText
                    }
                    Text {
                        objectName: "thoughtsCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.text
                        color: Theme.secondaryText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
            }
            LazyToolTip {
                target: chip
                text: qsTr("Thoughts for later")
                shown: chip.hovered || chip.visualFocus
                delay: chip.visualFocus ? 0 : 600
            }
        }
    }
}
