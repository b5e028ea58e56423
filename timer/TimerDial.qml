import QtQml
import QtQuick
import Orlisk.Ui

// The ring with the phase's progress, its breathing glow, and in the centre the phase label above the time.
//
// The glow is blurred only when the arc changes (at most once a second while counting), into a texture;
// the breathing changes nothing but that texture's opacity, one write a step, stepped 6 times a second:
// 11 steps over each 1.8-second swing of 0.25 in opacity, none larger than 0.036, which a blurred glow shows
// as a smooth swell. Each step is one frame and nothing else: no binding, layout or texture follows it.
Item {
    id: dial

    // 0..1, clockwise from the top.
    property real progress: 0
    property color color: Theme.accent
    property bool running: false
    property string label
    property string timeText: "00:00"
    // Widely spaced letters for the Latin labels; none for Arabic, whose letters must stay joined.
    property real labelLetterSpacing: 3

    // Drawn at its size, not scaled: the ring, the glow and the texts keep their proportions of a
    // 280-unit dial, and the texts are drawn at their own size (a scaled text's glyphs lose pixels).
    readonly property real fit: Math.min(width, height) / 280
    readonly property real ringRadius: Math.min(width, height) / 2 - 14 * fit
    // The breathing swing, 0..1..0, 1.8 s each way; stands still while nothing can see it, and with reduced
    // motion.
    readonly property bool breathing: running && visible && !Motion.reduced
                                      && Window.visibility !== Window.Minimized && Window.visibility !== Window.Hidden
    // The glow's opacity: 0.08 at rest, 0.25 + 0.25 × the swing while running (0.25 when it cannot breathe).
    readonly property alias glowOpacity: glow.opacity

    implicitWidth: 280
    implicitHeight: 280

    onRunningChanged: glow.opacity = running ? 0.25 : 0.08
    Component.onCompleted: glow.opacity = running ? 0.25 : 0.08

    Timer {
        id: breath
        property double startedAt: 0
        interval: 167 // 6 steps a second
        repeat: true
        running: dial.breathing
        onRunningChanged: {
            startedAt = Date.now()
            glow.opacity = dial.running ? 0.25 : 0.08
        }
        function step() {
            const t = (Date.now() - startedAt) / 1800
            glow.opacity = 0.25 + 0.125 * (1 - Math.cos(Math.PI * t))
        }
        onTriggered: step()
    }
    // Each new second takes a breathing step with it and starts the next steps from there, so that the
    // countdown and the breathing share their frames (six a second, not seven).
    onTimeTextChanged: if (breath.running) {
        breath.step()
        breath.restart()
    }

    // The grey ring.
    Rectangle {
        anchors.centerIn: parent
        width: 2 * dial.ringRadius + 10 * dial.fit
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 10 * dial.fit
        border.color: Theme.track
    }

    // The glow: the arc stroked 24 wide and blurred (sigma 14) once per change, shown at the breathing
    // opacity. Large enough for the blur to fade out inside it.
    ArcGlow {
        id: glow
        objectName: "dialGlow"
        anchors.centerIn: parent
        width: 2 * (dial.ringRadius + (12 + 3 * 14) * dial.fit)
        height: width
        visible: dial.progress > 0
        // Set by the breathing, and at rest.
        opacity: 0.08
        progress: dial.progress
        color: dial.color
        arcRadius: dial.ringRadius
        lineWidth: 24 * dial.fit
        sigma: 14 * dial.fit
    }

    // The arc itself, sharp.
    ArcGlow {
        id: arc
        anchors.fill: parent
        visible: dial.progress > 0
        progress: dial.progress
        color: dial.color
        arcRadius: dial.ringRadius
        lineWidth: 10 * dial.fit
    }

    Column {
        anchors.centerIn: parent
        spacing: 4 * dial.fit

        // The label; a new one cross-fades over the old in 300 ms.
        Item {
            id: labelBox
            objectName: "dialLabel"
            readonly property string text: dial.label
            property bool firstShown: true
            property string firstText: dial.label
            property string secondText

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(first.implicitWidth, second.implicitWidth)
            height: first.implicitHeight

            Connections {
                target: dial
                function onLabelChanged() {
                    if (labelBox.firstShown)
                        labelBox.secondText = dial.label
                    else
                        labelBox.firstText = dial.label
                    labelBox.firstShown = !labelBox.firstShown
                }
            }

            component LabelText: Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.bold: true
                Behavior on opacity {
                    enabled: !Motion.reduced
                    NumberAnimation { duration: 300 }
                }
            }
            LabelText {
                id: first
                text: labelBox.firstText
                color: dial.color
                font.pixelSize: Math.round(13 * dial.fit)
                font.letterSpacing: dial.labelLetterSpacing * dial.fit
                opacity: labelBox.firstShown ? 1 : 0
                visible: opacity > 0
            }
            LabelText {
                id: second
                text: labelBox.secondText
                color: dial.color
                font.pixelSize: Math.round(13 * dial.fit)
                font.letterSpacing: dial.labelLetterSpacing * dial.fit
                opacity: labelBox.firstShown ? 0 : 1
                visible: opacity > 0
            }
        }

        Text {
            objectName: "dialTime"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dial.timeText
            color: Theme.text
            font.pixelSize: Math.round((text.length < 6 ? 62 : 50) * dial.fit)
            font.weight: Font.Thin
            font.letterSpacing: 2 * dial.fit
            // Digits and separators read left to right in every language.
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
        }
    }
}
