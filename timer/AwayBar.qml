pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import Orlisk.Settings
import Orlisk.Timer
import Orlisk.Ui

// The notice of the away watch at the top of the timer page: the question after an absence ("Keep it",
// "Don't count it"), "Paused while you were away", or how long the machine slept. Its height is 0 while no
// notice shows, so that the page keeps its place for it only then.
Item {
    id: bar

    // The away watch; none shows nothing.
    property AwayWatch watch: null

    readonly property int notice: watch ? watch.notice : AwayWatch.None
    readonly property bool shown: notice !== AwayWatch.None
    readonly property string text: !watch ? ""
        //: On the timer page, after the user came back to the machine; %1 is a number of minutes ("12 min").
        : notice === AwayWatch.Ask ? qsTr("You were away %1").arg(LocalizedText.minutesText(watch.awayMinutes))
        : notice === AwayWatch.Paused ? qsTr("Paused while you were away")
        //: %1 is how long the machine slept ("40 min").
        : notice === AwayWatch.Slept ? (watch.sleptInOpenSession
            ? qsTr("Your computer slept for %1. The session paused before it, so the sleep isn't counted.")
                  .arg(LocalizedText.minutesText(watch.sleptMinutes))
            : qsTr("Your computer slept for %1. The countdown stood still meanwhile.")
                  .arg(LocalizedText.minutesText(watch.sleptMinutes)))
        : ""

    implicitHeight: shown ? box.height + 8 : 0
    clip: true
    Behavior on implicitHeight {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    // A text button of the bar.
    component BarButton: PlainButton {
        id: button
        height: 36
        width: Math.max(72, contentItem.implicitWidth + 28)
        background: Rectangle {
            radius: height / 2
            color: button.pressed ? PhaseColors.withAlpha(Theme.accent, 0.18)
                                  : button.hovered ? Theme.accentPressed : "transparent"
            FocusRing {
                targetRadius: button.height / 2
                visible: button.visualFocus
            }
        }
        contentItem: Text {
            text: button.text
            color: Theme.accent
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: box
        objectName: "awayBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: Math.min(560, bar.width - 32)
        height: Math.max(52, row.implicitHeight + 16)
        radius: 12
        color: Theme.surface
        border.color: Theme.track
        border.width: 1
        visible: bar.shown

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 4

            Text {
                id: label
                objectName: "awayBarText"
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - buttons.width - row.spacing
                text: bar.text
                color: Theme.text
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Row {
                id: buttons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                BarButton {
                    objectName: "awayKeepIt"
                    visible: bar.notice === AwayWatch.Ask
                    text: qsTr("Keep it")
                    onClicked: bar.watch.keepIt()
                }
                BarButton {
                    objectName: "awayDontCount"
                    visible: bar.notice === AwayWatch.Ask
                    text: qsTr("Don't count it")
                    onClicked: bar.watch.dontCountIt()
                }
                BarButton {
                    objectName: "awayOk"
                    visible: bar.notice === AwayWatch.Paused || bar.notice === AwayWatch.Slept
                    //: Closes the note on the timer page.
                    text: qsTr("OK")
                    onClicked: bar.watch.dismiss()
                }
            }
        }
    }
}
