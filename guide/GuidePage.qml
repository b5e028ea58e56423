import QtQuick
import Orlisk.Ui

// One page of the first-run guide, centred with 32 units at the sides: a round tile of the page's tint at 12 %
// with its icon in the tint, 32 units below it the title, 14 units below that the body. A screen reader reads
// the title as the page's name and the body as its description.
Item {
    id: page

    property string iconName
    property color tint
    property string title
    property string body

    Accessible.role: Accessible.Pane
    Accessible.name: page.title
    Accessible.description: page.body

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Rectangle {
            objectName: "guideTile"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            radius: 48
            color: Qt.rgba(page.tint.r, page.tint.g, page.tint.b, 0.12)
            Icon {
                anchors.centerIn: parent
                width: 44
                height: 44
                name: page.iconName
                color: page.tint
            }
        }
        Item {
            width: 1
            height: 32
        }
        Text {
            objectName: "guideTitle"
            width: parent.width
            text: page.title
            color: Theme.text
            font.pixelSize: 23
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 14
        }
        Text {
            objectName: "guideBody"
            // A comfortable measure on a wide window.
            width: Math.min(parent.width, 520)
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.body
            color: Theme.secondaryText
            font.pixelSize: 14
            lineHeight: 1.7
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
