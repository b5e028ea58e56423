import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orlisk.Updates
import Orlisk.Ui

// Every face of the Updates card, one card per face, for looking at them.
ApplicationWindow {
    id: window

    required property var services
    required property bool dark
    required property bool rightToLeft

    width: 620
    height: 900
    visible: true
    title: "Updates card preview"
    color: Theme.background
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    Component.onCompleted: Theme.dark = dark

    Column {
        x: 28
        y: 20
        width: parent.width - 56
        spacing: 14
        Repeater {
            model: window.services.length
            UpdatesPanel {
                objectName: "card" + index
                width: parent.width
                service: window.services[index]
            }
        }
    }
}
