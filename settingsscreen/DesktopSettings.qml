import QtQuick
import QtQuick.Layouts
import Orlisk.Settings

// The rows of the program's life beside its window: the tray, the notifications, the window at a phase end
// and the global shortcuts. `tray` is the program's Tray (typed loosely so that the page does not build on
// the tray module).
ColumnLayout {
    id: rows

    required property QtObject tray
    required property SettingsController controller
    readonly property var settings: controller.settings

    function store(key, value) {
        controller.update(controller.settings.with(key, value))
    }
    // A combination is one shortcut's only: chosen for one while the other has it, it moves, and the other
    // turns off (two shortcuts on one combination would leave one of them doing nothing).
    function storeShortcut(key, otherKey, combination) {
        let next = controller.settings.with(key, combination)
        if (combination !== "" && controller.settings[otherKey] === combination)
            next = next.with(otherKey, "")
        controller.update(next)
    }

    Layout.fillWidth: true
    spacing: 0

    SwitchSetting {
        objectName: "keepInTrayRow"
        title: qsTr("Keep running in the tray when the window is closed")
        subtitle: rows.tray.available ? "" // qmllint disable
                  : qsTr("Your desktop shows no tray icons, so closing the window ends the program.")
        enabled: rows.tray.available // qmllint disable
        checked: rows.settings.keepInTray && rows.tray.available // qmllint disable
        onToggled: (on) => rows.store("keepInTray", on)
    }
    SettingsDivider {}
    SwitchSetting {
        objectName: "notifyPhaseEndRow"
        title: qsTr("Notify when a phase ends")
        checked: rows.settings.notifyPhaseEnd
        onToggled: (on) => rows.store("notifyPhaseEnd", on)
    }
    SettingsDivider {}
    SwitchSetting {
        objectName: "raiseOnPhaseEndRow"
        title: qsTr("Bring the window forward when a phase ends")
        checked: rows.settings.raiseOnPhaseEnd
        onToggled: (on) => rows.store("raiseOnPhaseEnd", on)
    }
    SettingsDivider {}
    ShortcutSetting {
        objectName: "startPauseShortcutRow"
        title: qsTr("Start or pause from any program")
        combination: rows.settings.startPauseShortcut
        shortcuts: rows.tray.shortcuts // qmllint disable
        status: rows.tray.shortcuts.startPauseStatus // qmllint disable
        support: rows.tray.shortcuts.support // qmllint disable
        onChosen: (text) => rows.storeShortcut("startPauseShortcut", "jotShortcut", text)
    }
    SettingsDivider {}
    ShortcutSetting {
        objectName: "jotShortcutRow"
        title: qsTr("Jot a thought from any program")
        combination: rows.settings.jotShortcut
        shortcuts: rows.tray.shortcuts // qmllint disable
        status: rows.tray.shortcuts.jotStatus // qmllint disable
        support: rows.tray.shortcuts.support // qmllint disable
        onChosen: (text) => rows.storeShortcut("jotShortcut", "startPauseShortcut", text)
    }
}
