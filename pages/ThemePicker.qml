import QtQuick
import QtQuick.Layouts
import Orlisk.Settings

// Three chips of equal width in one row: system, light, dark.
RowLayout {
    id: picker

    property int lang
    // The stored AppThemeMode.
    property int selectedMode

    signal modeChosen(int mode)

    readonly property var modes: [AppThemeMode.System, AppThemeMode.Light, AppThemeMode.Dark]
    readonly property var roles: ["themeSystem", "themeLight", "themeDark"]

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 16
    Layout.bottomMargin: 16
    spacing: 10

    Repeater {
        model: 3
        SettingsChip {
            id: chip
            required property int index
            objectName: "themeChip" + chip.index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: SettingsTexts.text(picker.lang, picker.roles[chip.index])
            selected: picker.modes[chip.index] === picker.selectedMode
            onClicked: picker.modeChosen(picker.modes[chip.index])
        }
    }
}
