import QtQuick
import Orlisk.Ui

// The problem reports' line icons on a 24 × 24 grid: "warning" (a triangle with "!"), "folder".
VectorIcon {
    id: icon

    property string name: "warning"
    property color color: "black"

    implicitWidth: 20
    implicitHeight: 20
    antialiasing: true

    onColorChanged: requestPaint()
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
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (icon.name) {
        case "warning":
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
            break
        case "folder":
            ctx.moveTo(3, 6.5)
            ctx.lineTo(9.5, 6.5)
            ctx.lineTo(11.5, 8.5)
            ctx.lineTo(21, 8.5)
            ctx.lineTo(21, 19)
            ctx.lineTo(3, 19)
            ctx.closePath()
            ctx.stroke()
            break
        }
        ctx.restore()
    }
}
