import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Orlisk.Timer
import Orlisk.Tray
import Orlisk.Ui

// The compact window: a small window above the others in the phase's colour, with the countdown and
// Start/Pause. It is dragged anywhere; a double click returns to the full window; Ctrl+Shift+M too.
Window {
    id: compact

    required property FocusTimer timer
    // Keeps the window's place between runs (Tray: compactPlace, saveCompactPlace).
    required property Tray tray
    property bool rightToLeft: false

    // Shows the window where it was last left, kept wholly on the screen's free area; the first time at the
    // top right of the screen.
    function open() {
        const place = tray.compactPlace()
        const areaX = Screen.virtualX, areaY = Screen.virtualY
        const areaW = Screen.desktopAvailableWidth, areaH = Screen.desktopAvailableHeight
        let px = place ? place.x : areaX + areaW - width - 24
        let py = place ? place.y : areaY + 24
        x = Math.max(areaX, Math.min(px, areaX + areaW - width))
        y = Math.max(areaY, Math.min(py, areaY + areaH - height))
        placed = true
        show()
        raise()
    }
    property bool placed: false
    onXChanged: if (placed && visible) saveLater.restart()
    onYChanged: if (placed && visible) saveLater.restart()
    Timer {
        id: saveLater
        interval: 300
        onTriggered: compact.tray.saveCompactPlace(compact.x, compact.y)
    }

    signal startPauseClicked()
    signal fullWindowRequested()
    signal closeRequested()
    signal minimizeRequested()

    objectName: "compactWindow"
    title: qsTr("Orlisk Focus")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 240
    height: 96
    color: "transparent"

    readonly property color phaseColor: PhaseColors.of(timer.phase)
    readonly property string clockText: TimerFormat.formatClock(timer.openSession ? timer.openElapsedSeconds
                                                                                 : timer.remainingSeconds)

    Shortcut {
        sequence: "Ctrl+Shift+M"
        onActivated: compact.fullWindowRequested()
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 16
        color: compact.phaseColor
        LayoutMirroring.enabled: compact.rightToLeft
        LayoutMirroring.childrenInherit: true

        DragHandler {
            target: null
            onActiveChanged: if (active) compact.startSystemMove()
        }
        TapHandler {
            onDoubleTapped: compact.fullWindowRequested()
        }

        Text {
            objectName: "compactClock"
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 6
            text: compact.clockText
            color: "white"
            font.pixelSize: 34
            font.weight: Font.DemiBold
        }

        AbstractButton {
            id: playPause
            objectName: "compactStartPause"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 6
            width: 44
            height: 44
            text: compact.timer.running ? qsTr("Pause") : qsTr("Start")
            Accessible.name: text
            onClicked: compact.startPauseClicked()
            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(1, 1, 1, playPause.down ? 0.38 : playPause.hovered ? 0.3 : 0.22)
            }
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: compact.timer.running ? "pause" : "play"
                    color: "white"
                }
            }
        }

        // The title bar's three buttons, small, along the top.
        Row {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 4
            anchors.rightMargin: 8
            spacing: 2
            Repeater {
                model: [
                    { glyph: "minimize", label: qsTr("Minimize") },
                    { glyph: "maximize", label: qsTr("Full window") },
                    { glyph: "close", label: qsTr("Close") }
                ]
                delegate: AbstractButton {
                    id: barButton
                    required property var modelData
                    width: 22
                    height: 20
                    Accessible.name: modelData.label
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.label
                    ToolTip.delay: 600
                    onClicked: {
                        if (modelData.glyph === "minimize")
                            compact.minimizeRequested()
                        else if (modelData.glyph === "maximize")
                            compact.fullWindowRequested()
                        else
                            compact.closeRequested()
                    }
                    background: Rectangle {
                        radius: 5
                        color: Qt.rgba(1, 1, 1, barButton.hovered ? 0.25 : 0)
                    }
                    contentItem: Item {
                        Icon {
                            anchors.centerIn: parent
                            width: 11
                            height: 11
                            name: barButton.modelData.glyph
                            color: "white"
                        }
                    }
                }
            }
        }
    }
}
