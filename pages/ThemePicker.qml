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
    Layout.margins: 16
    spacing: 10

    Repeater {
        model: 3
        SettingsChip {
            required property int index
            objectName: "themeChip" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: SettingsTexts.text(picker.lang, picker.roles[index])
            selected: picker.modes[index] === picker.selectedMode
            onClicked: picker.modeChosen(picker.modes[index])
        }
    }
}
