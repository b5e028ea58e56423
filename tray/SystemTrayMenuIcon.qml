import QtQuick
import Qt.labs.platform as Platform
import Orlisk.Tray

// The icon in the system's tray and its menu, for a TrayIcon: the phase's colour and the minutes left, the
// tooltip, and the timer's actions and the window in the menu. Made only where the desktop has a tray.
Platform.SystemTrayIcon {
    id: trayIcon

    // The TrayIcon that owns it (typed loosely: it reads the owner's functions and texts).
    required property var presence
    readonly property TrayStatus status: trayIcon.presence.status
    objectName: "trayIcon"
    visible: available
    icon.source: trayIcon.status.iconSource
    tooltip: trayIcon.presence.toolTip
    onActivated: (reason) => {
        if (reason === Platform.SystemTrayIcon.Trigger || reason === Platform.SystemTrayIcon.DoubleClick)
            trayIcon.presence.toggleWindow()
    }
    // Only for the tray's own messages (Windows). On Linux the icon reports every notification action of
    // every program on the bus as a click on its message, so it is not listened to there.
    onMessageClicked: if (trayIcon.presence.tray.notifier.usesTrayMessages) trayIcon.presence.showWindow()
    Component.onCompleted: trayIcon.presence.tray.available = available

    menu: Platform.Menu {
        id: menu
        Platform.MenuItem {
            objectName: "startPauseItem"
            text: trayIcon.presence.startPauseText
            onTriggered: trayIcon.presence.startPause()
        }
        Platform.MenuItem {
            objectName: "skipItem"
            text: qsTr("Skip")
            enabled: !trayIcon.presence.timer.openSession
            onTriggered: trayIcon.presence.timer.skip()
        }
        Platform.MenuItem {
            objectName: "jotItem"
            text: qsTr("Jot a thought")
            onTriggered: trayIcon.presence.jotThought()
        }
        Platform.MenuSeparator {}
        Platform.MenuItem {
            objectName: "compactItem"
            text: trayIcon.presence.compactWindow.visible ? qsTr("Full window") : qsTr("Compact window")
            onTriggered: trayIcon.presence.toggleCompact()
        }
        Platform.MenuItem {
            objectName: "showItem"
            text: qsTr("Show Orlisk Focus")
            onTriggered: trayIcon.presence.showWindow()
        }
        Platform.MenuSeparator {}
        Platform.MenuItem {
            objectName: "quitItem"
            text: qsTr("Quit")
            onTriggered: trayIcon.presence.quit()
        }
    }
}
