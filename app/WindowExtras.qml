import QtQuick
import QtQuick.Controls.Material
import Orlisk.App
import Orlisk.Tray
import Orlisk.Ui

// What the window's first frame does without, built just after it by the window's deferred loader
// (`host`): the control library's colours for the whole window (every control and popup in it inherits
// them), and the program's presence in the tray.
Item {
    id: extras

    required property var host
    readonly property Window frameWindow: host.frameWindow
    readonly property AppRoot appRoot: host.appRoot
    readonly property MainWindow mainWindow: host.mainWindow
    readonly property alias trayIcon: trayIcon

    // Whether closing the window only hides it (the tray keeps the program).
    function keepOnClose() {
        return trayIcon.keepOnClose()
    }
    function toggleCompact() {
        trayIcon.toggleCompact()
    }

    Binding {
        target: extras.frameWindow.Material
        property: "theme"
        value: Theme.dark ? Material.Dark : Material.Light
    }
    Binding {
        target: extras.frameWindow.Material
        property: "accent"
        value: Theme.accent
    }
    Binding {
        target: extras.frameWindow.Material
        property: "primary"
        value: Theme.accent
    }
    Binding {
        target: extras.frameWindow.Material
        property: "background"
        value: Theme.background
    }
    Binding {
        target: extras.frameWindow.Material
        property: "foreground"
        value: Theme.text
    }

    // The tray icon, notifications, global shortcuts, the capture box and the compact window.
    TrayIcon {
        id: trayIcon
        objectName: "trayIcon"
        tray: extras.appRoot.tray
        timer: extras.appRoot.focusTimer
        controller: extras.appRoot.settingsController
        window: extras.frameWindow
        mainWindow: extras.mainWindow
    }
}
