import QtQuick
import Orlisk.Ui

// One of the shell's glyphs, drawn from its outline so that it stays sharp at any scale: the navigation
// icons "timer", "stats" and "settings" (outlined, or `filled` for the selected entry; 24-unit design) and
// the window glyphs "minimize", "maximize" and "close" (16-unit design, 1-unit strokes).
Item {
    id: icon

    property string name
    property bool filled: false
    property color color: "black"
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    readonly property bool windowGlyph: name === "minimize" || name === "maximize" || name === "close"
    readonly property real unit: size / (windowGlyph ? 16 : 24)
    readonly property bool stroked: windowGlyph || !filled

    // A gear of eight teeth around a hole, as SVG path data in the 24-unit design.
    function gearPath(outer, root, hole) {
        const teeth = 8
        const c = 12
        const toothHalf = 0.21   // radians at the tip
        const flankHalf = 0.30   // radians at the root
        const at = (r, a) => (c + r * Math.sin(a)).toFixed(3) + " " + (c - r * Math.cos(a)).toFixed(3)
        let d = ""
        for (let i = 0; i < teeth; ++i) {
            const a = i * 2 * Math.PI / teeth
            d += (i === 0 ? "M" : "L") + at(root, a - flankHalf)
            d += " L" + at(outer, a - toothHalf) + " L" + at(outer, a + toothHalf) + " L" + at(root, a + flankHalf)
            const next = (i + 1) * 2 * Math.PI / teeth - flankHalf
            d += " A" + root + " " + root + " 0 0 1 " + at(root, next)
        }
        d += " Z M" + (c - hole) + " " + c + " a" + hole + " " + hole + " 0 1 0 " + (2 * hole) + " 0"
        d += " a" + hole + " " + hole + " 0 1 0 " + (-2 * hole) + " 0 Z"
        return d
    }

    readonly property string pathData: {
        switch (name) {
        case "timer":
            return filled
                ? "M3.5 13.5a8.5 8.5 0 1 0 17 0a8.5 8.5 0 1 0 -17 0Z M11 8.5h2v6h-2Z"
                  + " M9 1.5h6v2h-6Z M11 3.5h2v1.6h-2Z M17.6 5.3l1.4-1.4 1.8 1.8-1.4 1.4Z"
                : "M4.5 13.5a7.5 7.5 0 1 0 15 0a7.5 7.5 0 1 0 -15 0Z M12 13.5V9.5 M9.5 2.5h5 M12 2.5v3.5"
                  + " M18.3 6.7l1.5-1.5"
        case "stats":
            return filled
                ? "M2.6 11.5h5.2v9h-5.2Z M9.4 3h5.2v17.5h-5.2Z M16.2 7.5h5.2v13h-5.2Z"
                : "M3.5 12.4h3.4v7.6h-3.4Z M10.3 3.9h3.4v16.1h-3.4Z M17.1 8.4h3.4v11.6h-3.4Z"
        case "settings":
            return filled ? gearPath(11, 8.3, 3.3) : gearPath(10.1, 7.5, 3)
        case "minimize":
            return "M3 8.5h10"
        case "maximize":
            return "M3.5 3.5h9v9h-9Z"
        case "close":
            return "M3.5 3.5L12.5 12.5 M12.5 3.5L3.5 12.5"
        }
        return ""
    }

    // Drawn with anti-aliasing into a texture of the item's device pixels, again only when the glyph, its
    // colour or its size changes.
    VectorIcon {
        id: canvas
        anchors.fill: parent
        onDrawing: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.clearRect(0, 0, width, height)
            ctx.scale(icon.unit, icon.unit)
            ctx.path = icon.pathData
            if (icon.stroked) {
                ctx.strokeStyle = icon.color
                ctx.lineWidth = icon.windowGlyph ? 1 / icon.unit : 1.8
                ctx.lineCap = icon.windowGlyph ? "butt" : "round"
                ctx.lineJoin = icon.windowGlyph ? "miter" : "round"
                ctx.stroke()
            } else {
                ctx.fillStyle = icon.color
                ctx.fillRule = Qt.OddEvenFill
                ctx.fill()
            }
        }
    }
    onPathDataChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
    onStrokedChanged: canvas.requestPaint()
    onUnitChanged: canvas.requestPaint()
}
