import QtQml
import QtQuick
import Orlisk.Timer
import QtQuick.Controls
import Orlisk.Settings
import Orlisk.Ui

// The prompt shown when a countdown phase ended. The timer has already loaded the next phase; the page
// speaks of that phase, and Start begins it (stopping the alarm), Dismiss only stops the alarm.
FocusScope {
    id: page

    required property FocusTimer timer
    required property SettingsController controller

    // The phase now loaded (a SessionType value).
    readonly property int loadedPhase: timer.phase
    readonly property bool breakLoaded: timer.onBreak
    readonly property color phaseColor: PhaseColors.of(loadedPhase)

    Keys.onEscapePressed: timer.dismissPhaseEnd()

    // Announced as it appears: the page is an alert whose name is its title and whose description is its line.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: endTitle.text
    Accessible.description: endLine.text

    // Room kept clear at the bottom whenever the window is low, for a message (the screen's or the window's) that
    // must not cover Start or Dismiss: the page never moves when one shows.
    readonly property real messageRoom: 84

    // The page fits its height above that room: scaled down (to half its size at most) when the window is low.
    readonly property real fit: Math.max(0.5, Math.min(1, (height - 16 - messageRoom) / endColumn.implicitHeight))
    // Centred, unless that would reach into the room; never above the top margin.
    readonly property real shownHeight: endColumn.implicitHeight * fit
    readonly property real shownTop: Math.max(16, Math.min((height - shownHeight) / 2,
                                                           height - messageRoom - shownHeight))

    // The column with room around it for the glows that reach beyond it, scaled as one about its centre, and
    // placed so that the column drawn starts at `shownTop`.
    Item {
        id: endFrame
        readonly property real margin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: endColumn.width + 2 * margin
        height: endColumn.implicitHeight + 2 * margin
        y: page.shownTop - margin * page.fit - (height - height * page.fit) / 2
        scale: page.fit
        // Scaled down, drawn at full size into a texture first: texts drawn from the font's glyphs lose pixels
        // when the scene graph scales them.
        layer.enabled: page.fit < 1
        layer.smooth: true

        Column {
            id: endColumn
            objectName: "endColumn"
            x: endFrame.margin
            y: endFrame.margin
            width: Math.min(page.width / page.fit - 48, 520)
            spacing: 0

            // The badge, pulsing in size while the page shows.
            Item {
                id: badge
                objectName: "endBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 148
                height: 148

                // Still, at its full size, when motion is reduced.
                SequentialAnimation on scale {
                    running: !Motion.reduced
                    loops: Animation.Infinite
                    onStopped: badge.scale = 1
                    NumberAnimation { from: 0.88; to: 1.12; duration: 700; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1.12; to: 0.88; duration: 700; easing.type: Easing.InOutQuad }
                }

                SoftGlow {
                    anchors.fill: badgeFill
                    anchors.margins: -glowRadius
                    glowRadius: 24
                    spread: 0.15
                    radius: badgeFill.radius
                    color: PhaseColors.withAlpha(page.phaseColor, 0.4)
                }
                Rectangle {
                    id: badgeFill
                    anchors.fill: parent
                    anchors.margins: 14
                    radius: width / 2
                    // Smooth at every size of the pulse, on the software renderer too.
                    antialiasing: true
                    // The phase colour at 15 % over the page, opaque so that the glow stays outside.
                    color: PhaseColors.over(Theme.background, page.phaseColor, 0.15)
                }
                Icon {
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    name: page.breakLoaded ? "cup" : "target"
                    color: page.phaseColor
                }
            }

            Item { width: 1; height: 28 }

            Text {
                id: endTitle
                objectName: "endTitle"
                width: parent.width
                text: page.loadedPhase === SessionType.LongBreak ? qsTr("Long Break Time!")
                      : page.loadedPhase === SessionType.ShortBreak ? qsTr("Take a Break!") : qsTr("Back to Work!")
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: page.phaseColor
                font.pixelSize: 34
                // Thin Latin letters; Arabic keeps the regular weight, which every Arabic font has.
                font.weight: page.controller.settings.lang === AppLang.Ar ? Font.Normal : Font.Light
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 10 }

            Text {
                id: endLine
                objectName: "endLine"
                width: parent.width
                text: page.loadedPhase === SessionType.LongBreak ? qsTr("Excellent work! Enjoy a well-deserved rest.")
                      : page.loadedPhase === SessionType.ShortBreak ? qsTr("Great session! Stand up and stretch.")
                      : qsTr("Break is over. Time to focus again.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.secondaryText
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            // What the ended work phase added; only when its record was stored.
            Item {
                width: parent.width
                height: page.timer.phaseEndRecorded ? 44 : 0
                visible: page.timer.phaseEndRecorded

                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 6
                    spacing: 8
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        name: "done"
                        color: PhaseColors.shortBreak
                    }
                    Text {
                        objectName: "endFocusGained"
                        anchors.verticalCenter: parent.verticalCenter
                        // The work phase's length as the timer uses it.
                        text: TimerFormat.focusGained(page.timer.phaseMinutes(SessionType.Work))
                        color: PhaseColors.shortBreak
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }
                }
            }

            Item { width: 1; height: 36 }

            AbstractButton {
                id: startButton
                objectName: "endStartButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(200, implicitContentWidth + 64)
                height: 50
                focus: true
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                text: qsTr("Start")
                Accessible.role: Accessible.Button
                Accessible.name: text
                // The focus lands here as the page appears: a screen reader reads what ended with the button.
                Accessible.description: page.Accessible.name + " " + page.Accessible.description
                onClicked: page.timer.startNextPhase()

                background: Item {
                    SoftGlow {
                        anchors.fill: parent
                        anchors.margins: -glowRadius
                        anchors.topMargin: 4 - glowRadius
                        anchors.bottomMargin: -4 - glowRadius
                        glowRadius: 12
                        spread: 0.05
                        radius: startButton.height / 2
                        color: PhaseColors.withAlpha(page.phaseColor, 0.3)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: page.phaseColor
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: "#FFFFFF"
                            opacity: startButton.pressed ? 0.22 : startButton.hovered ? 0.1 : 0
                            visible: opacity > 0
                        }
                        FocusRing {
                            targetRadius: startButton.height / 2
                            visible: startButton.visualFocus
                        }
                    }
                }
                contentItem: Text {
                    text: startButton.text
                    color: Theme.textOnAccent
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item { width: 1; height: 10 }

            AbstractButton {
                id: dismissButton
                objectName: "endDismissButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(120, implicitContentWidth + 40)
                height: 40
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                text: qsTr("Dismiss")
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: page.timer.dismissPhaseEnd()

                background: Rectangle {
                    radius: height / 2
                    color: dismissButton.pressed ? Theme.track
                                                 : dismissButton.hovered ? PhaseColors.withAlpha(Theme.track, 0.7)
                                                                         : "transparent"
                    FocusRing {
                        targetRadius: dismissButton.height / 2
                        visible: dismissButton.visualFocus
                    }
                }
                contentItem: Text {
                    text: dismissButton.text
                    color: Theme.secondaryText
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // The countdown to a phase that starts by itself (when the matching auto-start setting is on).
            Text {
                objectName: "endAutoStart"
                width: parent.width
                height: 32
                visible: page.timer.autoStartPending
                //: the seconds until the next phase starts by itself
                text: qsTr("Starts by itself in %1 s").arg(page.timer.autoStartRemainingSeconds)
                color: Theme.secondaryText
                font.pixelSize: 13
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
            }
        }
    }
}
