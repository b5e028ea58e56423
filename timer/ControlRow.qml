import QtQuick
import Orlisk.Timer

// Reset (countdown) or finish (open session), play/pause, and skip (countdown) or an empty place.
Row {
    id: row

    required property FocusTimer timer
    required property color phaseColor

    // The finish button was pressed; the screen runs the finish flow.
    signal finishRequested()

    spacing: 32

    RoundIconButton {
        objectName: "resetButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: !row.timer.openSession
        iconName: "reset"
        toolTip: qsTr("Reset")
        shortcutKey: "R"
        toolTipSide: "leading"
        onClicked: row.timer.reset()
    }
    RoundIconButton {
        objectName: "finishButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.timer.openSession
        active: row.timer.openElapsedSeconds > 0
        iconName: "check"
        toolTip: qsTr("Finish")
        shortcutKey: "F"
        toolTipSide: "leading"
        onClicked: row.finishRequested()
    }

    PlayPauseButton {
        objectName: "playPauseButton"
        tipGap: row.spacing + 50 + 8
        anchors.verticalCenter: parent.verticalCenter
        running: row.timer.running
        color: row.phaseColor
        onClicked: row.timer.toggle()
    }

    RoundIconButton {
        objectName: "skipButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: !row.timer.openSession
        iconName: "skip"
        toolTip: qsTr("Skip")
        shortcutKey: "S"
        toolTipSide: "trailing"
        onClicked: row.timer.skip()
    }
    Item {
        objectName: "emptyPlace"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.timer.openSession
        width: 50
        height: 50
    }
}
