import QtQuick
import Orlisk.Ui

// A small line icon of the settings screen, drawn on a 24 × 24 grid and scaled to the item's size.
// `name`: "chime", "digital", "pulse", "marimba", "zen" (the alarm tones), "info", "listen".
VectorIcon {
    id: icon

    property string name
    property color color: "black"
    // Stroke width in grid units.
    property real lineWidth: 2

    implicitWidth: 16
    implicitHeight: 16
    antialiasing: true

    onColorChanged: requestPaint()
    onLineWidthChanged: requestPaint()
    onNameChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onDrawing: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        if (width <= 0 || height <= 0)
            return
        ctx.save()
        ctx.scale(width / 24, height / 24)
        ctx.strokeStyle = icon.color
        ctx.fillStyle = icon.color
        ctx.lineWidth = icon.lineWidth
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (icon.name) {
        case "chime": // a bell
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
            break
        case "digital": // a square wave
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
            break
        case "pulse": // a heartbeat trace
            ctx.moveTo(2, 12)
            ctx.lineTo(7, 12)
            ctx.lineTo(9.5, 5)
            ctx.lineTo(14, 19)
            ctx.lineTo(16.5, 12)
            ctx.lineTo(22, 12)
            ctx.stroke()
            break
        case "marimba": // wooden bars, long to short
            for (let i = 0; i < 4; ++i) {
                const x = 4 + i * 5
                ctx.moveTo(x, 4 + i * 2)
                ctx.lineTo(x, 20 - i * 2)
            }
            ctx.stroke()
            break
        case "zen": // an open brush circle
            ctx.arc(12, 12, 8, Math.PI * 0.65, Math.PI * 2.35)
            ctx.stroke()
            break
        case "info": // "i" in a circle
            ctx.arc(12, 12, 9, 0, Math.PI * 2)
            ctx.moveTo(12, 11)
            ctx.lineTo(12, 16.5)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(12, 7.5, 1.3, 0, Math.PI * 2)
            ctx.fill()
            break
        case "listen": // a loudspeaker with two waves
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
            break
        }
        ctx.restore()
    }
}
