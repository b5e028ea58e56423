import Orlisk.Ui
import QtQuick.Controls
import QtQuick.Controls.Material

// A tooltip of the shell. The frame sets the Material foreground to the main text colour, which the style's
// tooltip would also take for its text on its dark grey background; tooltips keep white text.
ToolTip {
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced
    Material.foreground: "#FFFFFF"
}
