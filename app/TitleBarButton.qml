import QtQuick
import Orlisk.Ui

// One window action of the title bar: a 46 x 44 area with its 16-unit glyph. Hovering fills it (grey, or
// red for close) over 100 ms and turns the glyph white.
PlainButton {
    id: button

    // "minimize", "maximize" or "close"
    property string glyph
    // The action's name in the interface language: tooltip and accessible name.
    property string toolTipText

    readonly property bool isClose: glyph === "close"

    implicitWidth: 46
    implicitHeight: 44
    // Reached with Tab; a click does not take the focus from the page.
    focusPolicy: Qt.TabFocus

    Accessible.name: toolTipText

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: button.isClose ? "#D32F2F" : Theme.track
            opacity: button.hovered ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 100 } }
        }
        FocusRing {
            outset: -2
            radius: 4
            visible: button.visualFocus
        }
    }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.glyph
            width: 16
            height: 16
            color: button.hovered ? "#FFFFFF" : Theme.secondaryText
            Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 100 } }
        }
    }

    // Below the bar: above it would leave the window.
    LazyToolTip {
        target: button
        gap: 4
        shown: button.hovered || button.visualFocus
        delay: button.visualFocus ? 0 : 600
        text: button.toolTipText
    }
}
