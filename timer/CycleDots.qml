pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import Orlisk.Ui

// One dot per work session of the cycle before a long break; the first `filled` are filled. A cycle longer
// than the settings screen offers (a hand-edited value) shows "filled / count" in place of the dots, so
// that no stored number decides how many items are built.
Row {
    id: dots

    property int count: 4
    property int filled: 0
    property color color: Theme.accent

    // The most dots drawn: the settings screen's largest cycle.
    readonly property int maxDots: 8
    readonly property bool asText: count > maxDots

    spacing: 10
    // The row starts at the leading edge: at the right in Arabic.

    Text {
        objectName: "cycleText"
        visible: dots.asText
        // Digits and the slash read left to right in every language (the left-to-right mark makes the
        // line a left-to-right paragraph also in Arabic).
        text: "\u200E" + qsTr("%1 / %2").arg(dots.filled).arg(dots.count)
        textFormat: Text.PlainText
        color: dots.color
        font.pixelSize: 14
        font.weight: Font.DemiBold
        height: 14
        verticalAlignment: Text.AlignVCenter
    }

    Repeater {
        model: dots.asText ? 0 : Math.max(0, Math.min(dots.count, dots.maxDots))

        Item {
            id: slot

            required property int index
            readonly property bool isFilled: slot.index < dots.filled
            // 0 = small grey dot, 1 = filled dot; overshoots a little on the way (size only).
            property real fill: isFilled ? 1 : 0
            readonly property real clamped: Math.min(1, Math.max(0, fill))

            objectName: "cycleDot" + index
            width: 14
            height: 14

            Behavior on fill {
                enabled: !Motion.reduced
                NumberAnimation {
                    duration: 400
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.175, 0.885, 0.32, 1.275, 1, 1]
                }
            }

            SoftGlow {
                anchors.fill: dot
                anchors.margins: -glowRadius
                glowRadius: 5
                spread: 0.2
                radius: dot.radius
                color: PhaseColors.withAlpha(dots.color, 0.5)
                opacity: slot.clamped
                visible: opacity > 0
            }
            Rectangle {
                id: dot
                anchors.centerIn: parent
                width: 7 + 5 * slot.fill
                height: width
                radius: width / 2
                color: PhaseColors.over(PhaseColors.idleDot, dots.color, slot.clamped)
            }
        }
    }
}
