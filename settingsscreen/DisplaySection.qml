import QtQuick
import Orlisk.Display

// How the window moves and how it is drawn: the "Animations" and "Rendering" choices.
SettingsSection {
    id: section

    objectName: "displaySection"
    title: qsTr("Display")

    ChoiceRow {
        objectName: "animationsRow"
        chipName: "animationsChip"
        title: qsTr("Animations")
        subtitle: DisplayOptions.animations === DisplayOptions.System && DisplayOptions.reducedMotion
                  ? qsTr("Your system asks for reduced motion.")
                  : DisplayOptions.animations === DisplayOptions.Reduced
                    ? qsTr("Every change is instant: no breathing, pulsing or easing.") : ""
        choices: [qsTr("System"), qsTr("On"), qsTr("Reduced")]
        selectedIndex: DisplayOptions.animations
        onChosen: (index) => DisplayOptions.animations = index
    }
    SettingsDivider {}
    ChoiceRow {
        objectName: "renderingRow"
        chipName: "renderingChip"
        title: qsTr("Rendering")
        // OpenGL on a rasteriser that runs on the processor (as the probe found) draws on the processor too.
        subtitle: (DisplayOptions.softwareInUse || DisplayOptions.probedSoftware ? qsTr("Drawn by the processor now.")
                                                : qsTr("Drawn by the graphics processor now."))
                  + " " + qsTr("A change takes effect the next time Orlisk Focus starts.")
        choices: [qsTr("Automatic"), qsTr("GPU"), qsTr("Software")]
        selectedIndex: DisplayOptions.rendering
        onChosen: (index) => DisplayOptions.rendering = index
    }
}
