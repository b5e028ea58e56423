import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orlisk.App
import Orlisk.Settings
import Orlisk.Ui

// The application frame: theme, language and text direction for everything below it. Rebuilt from the
// settings controller's record each time it notifies.
ApplicationWindow {
    id: window

    required property AppRoot appRoot
    readonly property SettingsController controller: appRoot.settingsController
    readonly property var settings: controller.settings
    readonly property bool rightToLeft: settings.rightToLeft
    // The frame's title: the product name in the interface language. The system window title stays the same.
    readonly property string frameTitle: LocalizedText.productName(settings.lang)
    // The brightness in use: the theme mode, or the system's setting in mode system.
    readonly property bool resolvedDark: settings.themeMode === AppThemeMode.Dark
                                         || (settings.themeMode === AppThemeMode.System && appRoot.systemDark)

    width: 960
    height: 700
    minimumWidth: 800
    minimumHeight: 560
    visible: true
    title: "Orlisk Focus"
    color: Theme.background
    // Assigned rather than bound: the QML tooling of Qt 6.4 has no type information for `locale`.
    readonly property string localeName: settings.langCode
    onLocaleNameChanged: window.locale = Qt.locale(localeName)

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    Component.onCompleted: {
        window.locale = Qt.locale(localeName)
        Theme.dark = resolvedDark
        Theme.animated = true
    }
    onResolvedDarkChanged: Theme.dark = resolvedDark

    Item {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        Label {
            objectName: "frameTitle"
            anchors.centerIn: parent
            text: window.frameTitle
            color: Theme.text
            font.pixelSize: Theme.titleSize
            font.weight: Theme.titleWeight
        }
    }
}
