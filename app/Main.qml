import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orlisk.App
import Orlisk.Settings
import Orlisk.Ui

// The application frame: theme, language and text direction for everything below it. Rebuilt from the
// settings controller's record each time it notifies. The window itself (frameless, size, placement,
// title) is set up and shown by MainWindow; the frame paints every pixel of it.
ApplicationWindow {
    id: window

    required property AppRoot appRoot
    required property MainWindow mainWindow
    readonly property SettingsController controller: appRoot.settingsController
    readonly property var settings: controller.settings
    readonly property bool rightToLeft: settings.rightToLeft
    // The frame's title: the product name in the interface language. The system window title stays the same.
    readonly property string frameTitle: LocalizedText.productName(settings.lang)
    // The brightness in use: the theme mode, or the system's setting in mode system.
    readonly property bool resolvedDark: settings.themeMode === AppThemeMode.Dark
                                         || (settings.themeMode === AppThemeMode.System && appRoot.systemDark)

    locale: Qt.locale(settings.langCode)

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    Component.onCompleted: {
        Theme.dark = resolvedDark
        Theme.animated = true
    }
    onResolvedDarkChanged: Theme.dark = resolvedDark

    background: Rectangle { color: Theme.background }

    Item {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        Loader {
            id: page
            anchors.fill: parent
            sourceComponent: home
        }
    }

    WindowResizeEdges {
        anchors.fill: parent
        z: 1
        mainWindow: window.mainWindow
    }

    Component {
        id: home
        HomeScreen {
            appRoot: window.appRoot
            mainWindow: window.mainWindow
        }
    }
}
