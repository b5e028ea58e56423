pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import Orlisk.Timer
import Orlisk.Settings
import Orlisk.Ui

// The choice between the countdown ("Pomodoro") and the open session. While the timer cannot take a
// settings change the control is dimmed but still answers a tap, with a message saying why nothing changed.
Item {
    id: modeSwitch

    required property FocusTimer timer
    required property SettingsController controller

    // A tap that could not switch the mode; the screen shows `text` in a snack bar.
    signal refused(string text)

    function choose(openSession) {
        if (openSession === timer.openSession)
            return
        if (timer.canApplySettingsNow) {
            controller.updateField("openSession", openSession)
            return
        }
        refused(timer.running ? qsTr("Pause the timer first.") : qsTr("Finish the open session first."))
    }

    implicitWidth: 300
    implicitHeight: 42
    opacity: timer.canApplySettingsNow ? 1 : 0.55
    Behavior on opacity {
        enabled: !Motion.reduced
        NumberAnimation { duration: 200 }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surface
        border.width: 1
        border.color: Theme.track
    }

    Row {
        anchors.fill: parent
        anchors.margins: 3

        Repeater {
            model: [false, true]

            PlainButton {
                id: segment

                required property bool modelData
                readonly property bool selected: modeSwitch.timer.openSession === segment.modelData

                objectName: segment.modelData ? "modeOpen" : "modePomodoro"
                width: parent.width / 2
                height: parent.height
                text: segment.modelData ? qsTr("Open session") : qsTr("Pomodoro")
                checkable: false
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: modeSwitch.choose(segment.modelData)

                LazyToolTip {
                    target: segment
                    side: segment.modelData ? "trailing" : "leading"
                    text: segment.text
                    key: segment.modelData ? "2" : "1"
                    shown: segment.hovered || segment.visualFocus
                    delay: segment.visualFocus ? 0 : 600
                }

                background: Rectangle {
                    radius: height / 2
                    color: segment.selected ? Theme.accent
                                            : segment.hovered ? Theme.track : "transparent"
                    // The focus ring, inside the segment so that it shows on the accent fill too: white on
                    // the selected segment, accent on the other.
                    FocusRing {
                        objectName: "segmentFocusRing"
                        targetRadius: parent.height / 2
                        outset: -3
                        color: segment.selected ? Theme.textOnAccent : Theme.accent
                        visible: segment.visualFocus
                    }
                }
                contentItem: Text {
                    text: segment.text
                    color: segment.selected ? Theme.textOnAccent : Theme.secondaryText
                    font.pixelSize: 14
                    font.bold: segment.selected
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
