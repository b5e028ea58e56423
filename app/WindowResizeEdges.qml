pragma ComponentBehavior: Bound
import QtQuick
import Orlisk.App

// Invisible grips along the frameless window's edges and corners that hand a press to the system's resize.
// Off while the window is maximised or full screen. They name physical edges, so they are never mirrored.
Item {
    id: grips

    required property MainWindow mainWindow
    // Thickness of the edge grips and side of the corner grips, in units.
    property real edge: 6
    property real corner: 10

    enabled: !mainWindow.maximized && !mainWindow.fullScreen
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Grip: MouseArea {
        property int sides: 0
        acceptedButtons: Qt.LeftButton
        onPressed: grips.mainWindow.startWindowResize(sides)
    }

    Grip {
        sides: Qt.LeftEdge; cursorShape: Qt.SizeHorCursor
        x: 0; y: grips.corner; width: grips.edge; height: grips.height - 2 * grips.corner
    }
    Grip {
        sides: Qt.RightEdge; cursorShape: Qt.SizeHorCursor
        x: grips.width - grips.edge; y: grips.corner; width: grips.edge; height: grips.height - 2 * grips.corner
    }
    Grip {
        sides: Qt.TopEdge; cursorShape: Qt.SizeVerCursor
        x: grips.corner; y: 0; width: grips.width - 2 * grips.corner; height: grips.edge
    }
    Grip {
        sides: Qt.BottomEdge; cursorShape: Qt.SizeVerCursor
        x: grips.corner; y: grips.height - grips.edge; width: grips.width - 2 * grips.corner; height: grips.edge
    }
    Grip {
        sides: Qt.TopEdge | Qt.LeftEdge; cursorShape: Qt.SizeFDiagCursor
        x: 0; y: 0; width: grips.corner; height: grips.corner
    }
    Grip {
        sides: Qt.TopEdge | Qt.RightEdge; cursorShape: Qt.SizeBDiagCursor
        x: grips.width - grips.corner; y: 0; width: grips.corner; height: grips.corner
    }
    Grip {
        sides: Qt.BottomEdge | Qt.LeftEdge; cursorShape: Qt.SizeBDiagCursor
        x: 0; y: grips.height - grips.corner; width: grips.corner; height: grips.corner
    }
    Grip {
        sides: Qt.BottomEdge | Qt.RightEdge; cursorShape: Qt.SizeFDiagCursor
        x: grips.width - grips.corner; y: grips.height - grips.corner; width: grips.corner; height: grips.corner
    }
}
