import QtQuick
import Orlisk.Ui
import "IconDrawings.js" as IconDrawings

// The program's icons: a `name` from the table of IconDrawings.js, drawn in one `color` (the disc of
// "goal-reached" keeps a white tick) and scaled, centred, to the item's size. Each drawing is on a 24 × 24
// grid, the window glyphs "minimize", "maximize" and "close" on a 16 × 16 grid with strokes one unit of the
// item wide. Redrawn only when the name, the colour or the size changes.
//
// Timer: play, pause, reset, skip, check, done, bolt, cup, target.
// Navigation: timer, stats, settings (outlined), timer-filled, stats-filled, settings-filled (the selected
// entry). Window: minimize, maximize, close.
// Settings: chime, digital, pulse, marimba, zen (the alarm tones), info, listen.
// Stats: clock (today), chart (all time), goal (the goal card), flag (daily goal open), goal-reached.
// Problems: warning, folder.
// Thoughts: edit, copy, delete, back (an arrow to the start: mirror it in right-to-left layouts), idea.
// Updates: update, error.
// Guide: infinity (the open session), windows. About: apps, share, chat, send, mail, external, chevron, legal (and copy, from the thoughts).
VectorIcon {
    id: icon

    property string name
    property color color: "black"

    implicitWidth: 24
    implicitHeight: 24

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()

    // The drawings by name, one table for every icon.
    readonly property var drawings: IconDrawings.table

    onDrawing: {
        const ctx = getContext("2d")
        ctx.reset()
        const draw = drawings[icon.name]
        if (!draw || width <= 0 || height <= 0)
            return
        const grid = IconDrawings.windowGlyphs.indexOf(icon.name) >= 0 ? 16 : 24
        const side = Math.min(width, height)
        ctx.translate((width - side) / 2, (height - side) / 2)
        ctx.scale(side / grid, side / grid)
        ctx.fillStyle = icon.color
        ctx.strokeStyle = icon.color
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        // One unit of the item, in grid units.
        draw(ctx, grid / side)
    }
}
