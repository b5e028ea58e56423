import QtQml
import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// Shown after an open session of at least one whole minute was finished: what it added, and today's total.
// Modal; OK, Esc or a tap beside it closes it. It is built through a Deferred the first time it must show,
// so that the control library loads only then; `host` is that loader and gives `todayMinutes`, emits
// `showRequested(minutes)` to open it and hears `closed()`.
Popup {
    id: dialog
    objectName: "wellDoneDialog"

    required property var host

    // Minutes of the finished session.
    property int minutes: 0
    // Today's total from the session log, the finished session included.
    readonly property int todayMinutes: host.todayMinutes

    readonly property string focusText: TimerFormat.focusGained(minutes)
    readonly property string todayLine: qsTr("Today so far: %1").arg(TimerFormat.todayText(todayMinutes))

    function show(finishedMinutes) {
        dialog.minutes = finishedMinutes
        dialog.open()
    }

    Connections {
        target: dialog.host
        function onShowRequested(finishedMinutes) {
            dialog.show(finishedMinutes)
        }
    }
    onClosed: host.closed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(360, (parent ? parent.width : 400) - 48)
    padding: 28
    topPadding: 32

    onOpened: {
        if (Motion.reduced)
            badge.scale = 1
        else
            spring.restart()
        okButton.forceActiveFocus()
    }

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        radius: 24
        color: Theme.dark ? "#1A1A1A" : "#FFFFFF"
    }

    enter: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    Column {
        width: parent.width
        spacing: 0

        // The badge springs in as the dialog opens.
        Rectangle {
            id: badge
            objectName: "wellDoneBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 76
            radius: width / 2
            color: PhaseColors.withAlpha(PhaseColors.shortBreak, 0.15)
            scale: 0

            NumberAnimation {
                id: spring
                target: badge
                property: "scale"
                from: 0
                to: 1
                duration: 700
                easing.type: Easing.OutElastic
                easing.amplitude: 1
                easing.period: 0.4
            }

            Icon {
                anchors.centerIn: parent
                width: 40
                height: 40
                name: "check"
                color: PhaseColors.shortBreak
            }
        }

        Item { width: 1; height: 20 }

        Text {
            objectName: "wellDoneTitle"
            width: parent.width
            text: qsTr("Well done")
            color: Theme.text
            font.pixelSize: 22
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }

        Item { width: 1; height: 10 }

        Text {
            objectName: "wellDoneFocus"
            width: parent.width
            text: dialog.focusText
            color: PhaseColors.shortBreak
            font.pixelSize: 17
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 6 }

        Text {
            objectName: "wellDoneToday"
            width: parent.width
            text: dialog.todayLine
            color: Theme.secondaryText
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 20 }

        AbstractButton {
            id: okButton
            objectName: "wellDoneOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(96, implicitContentWidth + 40)
            height: 40
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: qsTr("OK")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: dialog.close()

            background: Rectangle {
                radius: height / 2
                color: okButton.pressed ? PhaseColors.withAlpha(Theme.accent, 0.18)
                                        : okButton.hovered ? Theme.accentPressed : "transparent"
                FocusRing {
                    targetRadius: okButton.height / 2
                    visible: okButton.visualFocus
                }
            }
            contentItem: Text {
                text: okButton.text
                color: Theme.accent
                font.pixelSize: 15
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
