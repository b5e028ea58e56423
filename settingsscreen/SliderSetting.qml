import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui

// A labelled slider row. The slider snaps to from + k × (to − from) / divisions for k = 0 … divisions, and
// `moved` runs with the new snapped value every time that value changes while the user drags or presses an
// arrow key. A stored `value` outside [from, to] puts the thumb at the nearer end; the value text still says
// what is stored until the user moves the slider.
ColumnLayout {
    id: row

    property string label
    property real from: 0
    property real to: 1
    property int divisions: 1
    // The stored value.
    property real value
    // Shown on the trailing side; bind it to `current`.
    property string valueText
    // With an explanation, an info button follows the label and asks for it with `explanationRequested`.
    property bool hasExplanation: false
    property string explanationButtonText
    // The value last stored or handed to `moved`: it leads `value` while an update is on its way.
    property real current: value

    readonly property alias slider: slider
    readonly property real step: (to - from) / divisions

    signal moved(real newValue)
    signal explanationRequested()

    // The grid point nearest to `v`, clamped to the range.
    function snap(v) {
        const k = Math.max(0, Math.min(divisions, Math.round((v - from) / step)))
        return from + k * (to - from) / divisions
    }

    onValueChanged: current = value

    Layout.fillWidth: true
    spacing: 2

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 14
        spacing: 6

        Label {
            objectName: "sliderLabel"
            text: row.label
            color: Theme.text
            font.pixelSize: 15
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        ToolButton {
            id: infoButton
            objectName: "infoButton"
            visible: row.hasExplanation
            implicitWidth: 28
            implicitHeight: 28
            padding: 4
            Layout.alignment: Qt.AlignVCenter
            focusPolicy: Qt.StrongFocus
            contentItem: Icon {
                name: "info"
                color: infoButton.hovered || infoButton.visualFocus ? Theme.accent : Theme.secondaryText
                implicitWidth: 18
                implicitHeight: 18
            }
            background: Rectangle {
                radius: width / 2
                color: infoButton.pressed || infoButton.visualFocus ? Theme.accentPressed
                       : infoButton.hovered ? Theme.track : "transparent"
                FocusRing {
                    targetRadius: parent.radius
                    outset: 0
                    visible: infoButton.visualFocus
                }
            }
            ToolTip.visible: hovered || visualFocus
            ToolTip.delay: 500
            ToolTip.text: row.explanationButtonText
            Accessible.name: row.explanationButtonText
            Accessible.description: row.label
            onClicked: row.explanationRequested()
        }

        Item { Layout.fillWidth: true }

        Label {
            objectName: "valueText"
            text: row.valueText
            color: Theme.accent
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
    }

    Slider {
        id: slider
        objectName: "slider"
        Layout.fillWidth: true
        // The track runs between the rows' 20-unit paddings; the thumb's half width hangs over them.
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.bottomMargin: 6
        leftPadding: 10
        rightPadding: 10
        from: row.from
        to: row.to
        stepSize: row.step
        snapMode: Slider.SnapAlways
        value: Math.max(row.from, Math.min(row.to, row.value))
        focusPolicy: Qt.StrongFocus
        Accessible.name: row.label
        Accessible.description: row.valueText

        onMoved: choose(value)
        // Hands the snapped value on, once for each value it takes.
        function choose(v) {
            const snapped = row.snap(v)
            if (snapped !== row.current) {
                row.current = snapped
                row.moved(snapped)
            }
        }

        // Beyond the arrows the slider takes for itself: Up and Down a step, Page Up and Page Down a fifth of
        // the range, Home and End its ends.
        readonly property int pageSteps: Math.max(1, Math.round(row.divisions / 5))
        Keys.onPressed: event => {
            if (event.modifiers & ~Qt.KeypadModifier)
                return
            const steps = event.key === Qt.Key_Up ? 1 : event.key === Qt.Key_Down ? -1
                        : event.key === Qt.Key_PageUp ? pageSteps : event.key === Qt.Key_PageDown ? -pageSteps
                        : 0
            let target
            if (steps !== 0)
                target = row.snap(value) + steps * row.step
            else if (event.key === Qt.Key_Home)
                target = row.from
            else if (event.key === Qt.Key_End)
                target = row.to
            else
                return
            event.accepted = true
            value = row.snap(target)
            choose(value)
        }

        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            implicitWidth: 200
            implicitHeight: 4

            Rectangle {
                anchors.fill: parent
                radius: 2
                color: Theme.track
            }
            Rectangle {
                // The active part runs from the leading end to the thumb.
                x: slider.mirrored ? slider.visualPosition * parent.width : 0
                width: slider.mirrored ? parent.width - x : slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.accent
            }
        }

        handle: Item {
            x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            implicitWidth: 20
            implicitHeight: 20

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: Theme.accentPressed
                visible: slider.pressed || slider.visualFocus || slider.hovered
                opacity: slider.pressed || slider.visualFocus ? 1 : 0.6
                // A ring with the keyboard focus: the halo alone is too faint to see.
                FocusRing {
                    targetRadius: 20
                    outset: 0
                    visible: slider.visualFocus
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.accent
            }
        }
    }
}
