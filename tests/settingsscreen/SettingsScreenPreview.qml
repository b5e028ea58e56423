import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orlisk.SettingsScreen
import Orlisk.Settings
import Orlisk.TestSupport
import Orlisk.Ui

// The settings screen in a window of its own, framed as the program frames its pages: theme from the theme
// mode (system counts as light here), text direction from the language.
ApplicationWindow {
    id: window

    required property string storedSettings
    required property bool scrollToBottom
    required property bool openExplanation

    width: 1280
    height: 900
    visible: true
    title: "Settings screen preview"
    color: Theme.background

    SettingsFixture {
        id: fixture
        storedSettings: window.storedSettings
    }
    SoundPreviewRecorder {
        id: recorder
        controller: fixture.controller
    }

    readonly property var settings: fixture.controller ? fixture.controller.settings : null
    readonly property bool resolvedDark: settings !== null && settings.themeMode === AppThemeMode.Dark

    locale: Qt.locale(settings ? settings.langCode : "en")
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    onResolvedDarkChanged: Theme.dark = resolvedDark
    Component.onCompleted: {
        Theme.dark = resolvedDark
        Theme.animated = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: fixture.controller !== null
        sourceComponent: SettingsScreen {
            controller: fixture.controller
            sound: recorder
        }
        onLoaded: {
            if (window.openExplanation)
                item.openExplanation()
            if (window.scrollToBottom)
                Qt.callLater(() => {
                    const flick = item.flickable
                    flick.contentY = Math.max(0, flick.contentHeight - flick.height)
                })
        }
    }
}
