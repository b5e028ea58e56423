import QtQuick
import QtQuick.Layouts
import Orlisk.Settings

// Three chips of equal width in one row: system, light, dark.
RowLayout {
    id: picker

    // The stored AppThemeMode.
    property int selectedMode

    signal modeChosen(int mode)


    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 16
    Layout.bottomMargin: 16
    spacing: 10

    SettingsChip {
        objectName: "themeChip0"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTr("System")
        selected: picker.selectedMode === AppThemeMode.System
        onClicked: picker.modeChosen(AppThemeMode.System)
    }
    SettingsChip {
        objectName: "themeChip1"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTr("Light")
        selected: picker.selectedMode === AppThemeMode.Light
        onClicked: picker.modeChosen(AppThemeMode.Light)
    }
    SettingsChip {
        objectName: "themeChip2"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTr("Dark")
        selected: picker.selectedMode === AppThemeMode.Dark
        onClicked: picker.modeChosen(AppThemeMode.Dark)
    }
}
