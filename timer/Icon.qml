import QtQuick
import Orlisk.Ui

// The timer screen's icons, drawn on a 24 × 24 grid and scaled to the item's size.
// `name`: play, pause, reset, skip, check, bolt, cup, target, done.
VectorIcon {
    id: icon

    property string name
    property color color: "black"

    implicitWidth: 24
    implicitHeight: 24
    // Redrawn only when what it shows changes.
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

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

    onDrawing: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        const side = Math.min(width, height)
        ctx.translate((width - side) / 2, (height - side) / 2)
        ctx.scale(side / 24, side / 24)
        ctx.fillStyle = icon.color
        ctx.strokeStyle = icon.color
        ctx.lineCap = "round"
        ctx.lineJoin = "round"

        switch (icon.name) {
        case "play":
            fillPolygon(ctx, [[8, 5], [19, 12], [8, 19]])
            break
        case "pause":
            ctx.beginPath()
            ctx.roundedRect(6, 5, 4, 14, 1.2, 1.2)
            ctx.roundedRect(14, 5, 4, 14, 1.2, 1.2)
            ctx.fill()
            break
        case "reset":
            // A ring open at the upper left, its arrow at the top pointing back (anticlockwise).
            ctx.beginPath()
            ctx.arc(12, 13, 7, -Math.PI / 2, Math.PI * 1.12)
            ctx.lineWidth = 2.2
            ctx.stroke()
            fillPolygon(ctx, [[8.6, 6], [12.6, 3.2], [12.6, 8.8]])
            break
        case "skip":
            fillPolygon(ctx, [[6, 5.5], [15, 12], [6, 18.5]])
            ctx.beginPath()
            ctx.roundedRect(16.2, 5.5, 2.6, 13, 1, 1)
            ctx.fill()
            break
        case "check":
            strokeLine(ctx, [[5, 12.5], [10, 17.5], [19, 7]], 2.6)
            break
        case "done":
            circle(ctx, 12, 12, 9)
            ctx.lineWidth = 2
            ctx.stroke()
            strokeLine(ctx, [[8, 12.3], [11, 15.3], [16.3, 9.3]], 2)
            break
        case "bolt":
            fillPolygon(ctx, [[13.5, 2.5], [5.5, 13.5], [11, 13.5], [10, 21.5], [18.5, 10], [13, 10]])
            break
        case "cup":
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
            break
        case "target":
            circle(ctx, 12, 12, 9)
            ctx.lineWidth = 2
            ctx.stroke()
            circle(ctx, 12, 12, 5)
            ctx.stroke()
            circle(ctx, 12, 12, 1.8)
            ctx.fill()
            break
        }
    }
}
