import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// Holds a page's place in the home screen until the page itself is plugged in.
Item {
    property string title

    Label {
        anchors.centerIn: parent
        text: parent.title
        color: Theme.secondaryText
        font.pixelSize: Theme.titleSize
        font.weight: Theme.titleWeight
    }
}
