.pragma library

// The drawings of the program's icons (ui/Icon), shared by every icon: `table` maps each name to a function
// that draws it on a 2D context, on a 24 x 24 grid (the window glyphs on 16 x 16), given one unit of the item
// in grid units.

// The glyphs drawn on the 16 x 16 grid.
var windowGlyphs = ["minimize", "maximize", "close"]

function strokeLine(ctx, points, widthUnits) {
    ctx.beginPath()
    ctx.moveTo(points[0][0], points[0][1])
    for (let i = 1; i < points.length; ++i)
        ctx.lineTo(points[i][0], points[i][1])
    ctx.lineWidth = widthUnits
    ctx.stroke()
}

function fillPolygon(ctx, points) {
    ctx.beginPath()
    ctx.moveTo(points[0][0], points[0][1])
    for (let i = 1; i < points.length; ++i)
        ctx.lineTo(points[i][0], points[i][1])
    ctx.closePath()
    ctx.fill()
    // A thin stroke of the same colour rounds the corners.
    ctx.lineWidth = 1.4
    ctx.stroke()
}

function circle(ctx, x, y, r) {
    ctx.beginPath()
    ctx.arc(x, y, r, 0, 2 * Math.PI)
}

// Rings of radius 9 and 5 around a bull's-eye of radius `dot`.
function target(ctx, dot) {
    circle(ctx, 12, 12, 9)
    ctx.lineWidth = 2
    ctx.stroke()
    circle(ctx, 12, 12, 5)
    ctx.stroke()
    circle(ctx, 12, 12, dot)
    ctx.fill()
}

// A navigation glyph as SVG path data: stroked 1.8 units wide, or filled (even-odd, for the holes).
function outline(ctx, data) {
    ctx.path = data
    ctx.lineWidth = 1.8
    ctx.stroke()
}
function solid(ctx, data) {
    ctx.path = data
    ctx.fillRule = Qt.OddEvenFill
    ctx.fill()
}
// A window glyph as SVG path data, in square strokes one unit of the item wide.
function hairline(ctx, data, px) {
    ctx.path = data
    ctx.lineWidth = px
    ctx.lineCap = "butt"
    ctx.lineJoin = "miter"
    ctx.stroke()
}

// A gear of eight teeth around a hole, as SVG path data.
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

var table = {
    // The timer screen.
    "play": ctx => fillPolygon(ctx, [[8, 5], [19, 12], [8, 19]]),
    "pause": ctx => {
        ctx.beginPath()
        ctx.roundedRect(6, 5, 4, 14, 1.2, 1.2)
        ctx.roundedRect(14, 5, 4, 14, 1.2, 1.2)
        ctx.fill()
    },
    "reset": ctx => {
        // A ring open at the upper left, its arrow at the top pointing back (anticlockwise).
        ctx.beginPath()
        ctx.arc(12, 13, 7, -Math.PI / 2, Math.PI * 1.12)
        ctx.lineWidth = 2.2
        ctx.stroke()
        fillPolygon(ctx, [[8.6, 6], [12.6, 3.2], [12.6, 8.8]])
    },
    "skip": ctx => {
        fillPolygon(ctx, [[6, 5.5], [15, 12], [6, 18.5]])
        ctx.beginPath()
        ctx.roundedRect(16.2, 5.5, 2.6, 13, 1, 1)
        ctx.fill()
    },
    "check": ctx => strokeLine(ctx, [[5, 12.5], [10, 17.5], [19, 7]], 2.6),
    "done": ctx => {
        circle(ctx, 12, 12, 9)
        ctx.lineWidth = 2
        ctx.stroke()
        strokeLine(ctx, [[8, 12.3], [11, 15.3], [16.3, 9.3]], 2)
    },
    "bolt": ctx => fillPolygon(ctx, [[13.5, 2.5], [5.5, 13.5], [11, 13.5], [10, 21.5], [18.5, 10], [13, 10]]),
    "cup": ctx => {
        ctx.beginPath()
        ctx.moveTo(4, 9)
        ctx.lineTo(16, 9)
        ctx.lineTo(16, 13.5)
        ctx.quadraticCurveTo(16, 18.5, 10, 18.5)
        ctx.quadraticCurveTo(4, 18.5, 4, 13.5)
        ctx.closePath()
        ctx.fill()
        ctx.beginPath()
        ctx.arc(17, 12.2, 2.4, -Math.PI / 2, Math.PI / 2)
        ctx.lineWidth = 1.8
        ctx.stroke()
        strokeLine(ctx, [[3, 21], [17, 21]], 1.8)
        ctx.beginPath()
        ctx.moveTo(8, 7)
        ctx.quadraticCurveTo(6.8, 5.5, 8, 4)
        ctx.quadraticCurveTo(9.2, 2.5, 8, 1.5)
        ctx.moveTo(12, 7)
        ctx.quadraticCurveTo(10.8, 5.5, 12, 4)
        ctx.quadraticCurveTo(13.2, 2.5, 12, 1.5)
        ctx.lineWidth = 1.5
        ctx.stroke()
    },
    "target": ctx => target(ctx, 1.8),

    // The navigation, and the window's buttons.
    "timer": ctx => outline(ctx, "M4.5 13.5a7.5 7.5 0 1 0 15 0a7.5 7.5 0 1 0 -15 0Z M12 13.5V9.5 M9.5 2.5h5"
                                 + " M12 2.5v3.5 M18.3 6.7l1.5-1.5"),
    "timer-filled": ctx => solid(ctx, "M3.5 13.5a8.5 8.5 0 1 0 17 0a8.5 8.5 0 1 0 -17 0Z M11 8.5h2v6h-2Z"
                                      + " M9 1.5h6v2h-6Z M11 3.5h2v1.6h-2Z M17.6 5.3l1.4-1.4 1.8 1.8-1.4 1.4Z"),
    "stats": ctx => outline(ctx, "M3.5 12.4h3.4v7.6h-3.4Z M10.3 3.9h3.4v16.1h-3.4Z M17.1 8.4h3.4v11.6h-3.4Z"),
    "stats-filled": ctx => solid(ctx, "M2.6 11.5h5.2v9h-5.2Z M9.4 3h5.2v17.5h-5.2Z M16.2 7.5h5.2v13h-5.2Z"),
    "settings": ctx => outline(ctx, gearPath(10.1, 7.5, 3)),
    "settings-filled": ctx => solid(ctx, gearPath(11, 8.3, 3.3)),
    "minimize": (ctx, px) => hairline(ctx, "M3 8.5h10", px),
    "maximize": (ctx, px) => hairline(ctx, "M3.5 3.5h9v9h-9Z", px),
    "close": (ctx, px) => hairline(ctx, "M3.5 3.5L12.5 12.5 M12.5 3.5L3.5 12.5", px),

    // The settings screen.
    "chime": ctx => { // a bell
        ctx.moveTo(6, 17)
        ctx.lineTo(6, 11)
        ctx.bezierCurveTo(6, 7.2, 8.6, 4.5, 12, 4.5)
        ctx.bezierCurveTo(15.4, 4.5, 18, 7.2, 18, 11)
        ctx.lineTo(18, 17)
        ctx.moveTo(4, 17)
        ctx.lineTo(20, 17)
        ctx.moveTo(12, 2.5)
        ctx.lineTo(12, 4.5)
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(12, 19.5, 1.8, 0, Math.PI * 2)
        ctx.fill()
    },
    "digital": ctx => { // a square wave
        ctx.moveTo(2, 16)
        ctx.lineTo(6, 16)
        ctx.lineTo(6, 8)
        ctx.lineTo(10, 8)
        ctx.lineTo(10, 16)
        ctx.lineTo(14, 16)
        ctx.lineTo(14, 8)
        ctx.lineTo(18, 8)
        ctx.lineTo(18, 16)
        ctx.lineTo(22, 16)
        ctx.stroke()
    },
    "pulse": ctx => { // a heartbeat trace
        ctx.moveTo(2, 12)
        ctx.lineTo(7, 12)
        ctx.lineTo(9.5, 5)
        ctx.lineTo(14, 19)
        ctx.lineTo(16.5, 12)
        ctx.lineTo(22, 12)
        ctx.stroke()
    },
    "marimba": ctx => { // wooden bars, long to short
        for (let i = 0; i < 4; ++i) {
            const x = 4 + i * 5
            ctx.moveTo(x, 4 + i * 2)
            ctx.lineTo(x, 20 - i * 2)
        }
        ctx.stroke()
    },
    "zen": ctx => { // an open brush circle
        ctx.arc(12, 12, 8, Math.PI * 0.65, Math.PI * 2.35)
        ctx.stroke()
    },
    "info": ctx => { // "i" in a circle
        ctx.arc(12, 12, 9, 0, Math.PI * 2)
        ctx.moveTo(12, 11)
        ctx.lineTo(12, 16.5)
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(12, 7.5, 1.3, 0, Math.PI * 2)
        ctx.fill()
    },
    "listen": ctx => { // a loudspeaker with two waves
        ctx.moveTo(3, 9.5)
        ctx.lineTo(7, 9.5)
        ctx.lineTo(12, 5)
        ctx.lineTo(12, 19)
        ctx.lineTo(7, 14.5)
        ctx.lineTo(3, 14.5)
        ctx.closePath()
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(12, 12, 4.5, -Math.PI / 4, Math.PI / 4)
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(12, 12, 8.5, -Math.PI / 4, Math.PI / 4)
        ctx.stroke()
    },

    // The stats screen and the daily goal card.
    "clock": ctx => {
        circle(ctx, 12, 12, 9)
        ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(12, 7)
        ctx.lineTo(12, 12)
        ctx.lineTo(15.5, 14)
        ctx.stroke()
    },
    "chart": ctx => {
        ctx.moveTo(4, 20)
        ctx.lineTo(20, 20)
        ctx.stroke()
        ctx.fillRect(5, 12, 3.5, 6)
        ctx.fillRect(10.25, 8, 3.5, 10)
        ctx.fillRect(15.5, 4, 3.5, 14)
    },
    // The timer's target with a smaller bull's-eye.
    "goal": ctx => target(ctx, 1.6),
    "flag": ctx => {
        ctx.moveTo(6, 21)
        ctx.lineTo(6, 4)
        ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(6, 4.5)
        ctx.lineTo(18, 4.5)
        ctx.lineTo(15, 8.75)
        ctx.lineTo(18, 13)
        ctx.lineTo(6, 13)
        ctx.closePath()
        ctx.stroke()
    },
    "goal-reached": ctx => { // a white tick on a disc
        circle(ctx, 12, 12, 10)
        ctx.fill()
        ctx.strokeStyle = "#FFFFFF"
        ctx.lineWidth = 2.4
        ctx.beginPath()
        ctx.moveTo(7.5, 12.5)
        ctx.lineTo(10.5, 15.5)
        ctx.lineTo(16.5, 9)
        ctx.stroke()
    },

    // Problem reports.
    // Thoughts.
    "edit": ctx => outline(ctx, "M4 20l1-4.5L15.5 5a2.1 2.1 0 0 1 3 3L8 18.5Z M13.5 7l3 3"), // a pencil
    "copy": ctx => outline(ctx, "M9 8.5h10.5v12H9Z M6 15.5H4.5v-12H15V5"), // two sheets
    "delete": ctx => outline(ctx, "M4 6.5h16 M9.5 6.5V4h5v2.5 M6.5 6.5l1 14h9l1-14 M10.5 10.5v6.5 M13.5 10.5v6.5"), // a bin
    "back": ctx => strokeLine(ctx, [[19.5, 12], [4.5, 12], [11, 5.5], [4.5, 12], [11, 18.5]], 2.2), // an arrow
    "idea": ctx => outline(ctx, "M9 17.5h6 M10 21h4 M9 17.5c0-3-3-4.5-3-8.5a6 6 0 0 1 12 0c0 4-3 5.5-3 8.5"), // a bulb
    "warning": ctx => { // a triangle with "!"
        ctx.moveTo(12, 3.5)
        ctx.lineTo(21.5, 20)
        ctx.lineTo(2.5, 20)
        ctx.closePath()
        ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(12, 9.5)
        ctx.lineTo(12, 14)
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(12, 17, 1.2, 0, Math.PI * 2)
        ctx.fill()
    },
    "folder": ctx => {
        ctx.moveTo(3, 6.5)
        ctx.lineTo(9.5, 6.5)
        ctx.lineTo(11.5, 8.5)
        ctx.lineTo(21, 8.5)
        ctx.lineTo(21, 19)
        ctx.lineTo(3, 19)
        ctx.closePath()
        ctx.stroke()
    },

    // Updates.
    "update": ctx => { // an arrow down into a tray
        ctx.moveTo(12, 3.5)
        ctx.lineTo(12, 14.5)
        ctx.moveTo(7.5, 10)
        ctx.lineTo(12, 14.5)
        ctx.lineTo(16.5, 10)
        ctx.moveTo(4, 15.5)
        ctx.lineTo(4, 20)
        ctx.lineTo(20, 20)
        ctx.lineTo(20, 15.5)
        ctx.stroke()
    },
    "error": ctx => { // "!" in a circle
        ctx.arc(12, 12, 9, 0, Math.PI * 2)
        ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(12, 7.5)
        ctx.lineTo(12, 13)
        ctx.stroke()
        ctx.beginPath()
        ctx.arc(12, 16.3, 1.2, 0, Math.PI * 2)
        ctx.fill()
    },

    // The first-run guide.
    "infinity": ctx => outline(ctx, "M12 12C9.5 8 4 8 4 12C4 16 9.5 16 12 12C14.5 8 20 8 20 12C20 16 14.5 16 12 12Z"),
    "windows": ctx => outline(ctx, "M3.5 8.5h12v10h-12Z M3.5 11.5h12 M8.5 5.5h12v10 M8.5 5.5v3"),

    // The about panel.
    "apps": ctx => outline(ctx, "M4 4h6v6h-6Z M14 4h6v6h-6Z M4 14h6v6h-6Z M14 14h6v6h-6Z"),
    "share": ctx => {
        circle(ctx, 17.5, 5.5, 2.5)
        ctx.stroke()
        circle(ctx, 6.5, 12, 2.5)
        ctx.stroke()
        circle(ctx, 17.5, 18.5, 2.5)
        ctx.stroke()
        strokeLine(ctx, [[15.3, 6.8], [8.7, 10.7]], 1.8)
        strokeLine(ctx, [[8.7, 13.3], [15.3, 17.2]], 1.8)
    },
    "chat": ctx => outline(ctx, "M12 3.5a8.5 8.5 0 1 1 -4.3 15.8L3.5 20.5l1.2 -4.1A8.5 8.5 0 0 1 12 3.5Z"),
    "send": ctx => outline(ctx, "M21 3.5L3 10.5l6.5 2.5l2.5 7l9 -16.5Z M9.5 13L21 3.5"),
    "mail": ctx => outline(ctx, "M3.5 5.5h17v13h-17Z M3.5 6l8.5 7l8.5 -7"),
    "external": ctx => outline(ctx, "M10 5H5.5v13.5H19V14 M13.5 4.5H19.5V10.5 M19.5 4.5L11 13"),
    // Points right; a mirrored layout turns it with `mirror`.
    "chevron": ctx => strokeLine(ctx, [[9.5, 6], [15.5, 12], [9.5, 18]], 2.2),
    "legal": ctx => outline(ctx, "M6 3.5h8.5l3.5 3.5v13.5h-12Z M14.5 3.5V7h3.5 M8.5 11h7 M8.5 14h7 M8.5 17h4.5")
}
