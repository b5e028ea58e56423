import QtQuick
import Orlisk.Ui

// A small line icon drawn in one colour on a 24 × 24 grid, scaled to the item's size.
// Names: "clock" (today), "chart" (all time), "target" (goal), "flag" (daily goal open), "check" (daily goal
// reached).
VectorIcon {
    id: icon

    property string name
    property color color: "black"

    implicitWidth: 24
    implicitHeight: 24
    antialiasing: true

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onDrawing: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height) / 24
        ctx.translate((width - 24 * s) / 2, (height - 24 * s) / 2)
        ctx.scale(s, s)
        ctx.strokeStyle = icon.color
        ctx.fillStyle = icon.color
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"

        switch (name) {
        case "clock":
            ctx.beginPath()
            ctx.arc(12, 12, 9, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            ctx.moveTo(12, 7)
            ctx.lineTo(12, 12)
            ctx.lineTo(15.5, 14)
            ctx.stroke()
            break
        case "chart":
            ctx.beginPath()
            ctx.moveTo(4, 20)
            ctx.lineTo(20, 20)
            ctx.stroke()
            ctx.fillRect(5, 12, 3.5, 6)
            ctx.fillRect(10.25, 8, 3.5, 10)
            ctx.fillRect(15.5, 4, 3.5, 14)
            break
        case "target":
            ctx.beginPath()
            ctx.arc(12, 12, 9, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(12, 12, 5, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(12, 12, 1.6, 0, 2 * Math.PI)
            ctx.fill()
            break
        case "flag":
            ctx.beginPath()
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
            break
        case "check":
            ctx.beginPath()
            ctx.arc(12, 12, 10, 0, 2 * Math.PI)
            ctx.fill()
            ctx.strokeStyle = "#FFFFFF"
            ctx.lineWidth = 2.4
            ctx.beginPath()
            ctx.moveTo(7.5, 12.5)
            ctx.lineTo(10.5, 15.5)
            ctx.lineTo(16.5, 9)
            ctx.stroke()
            break
        }
    }
}
