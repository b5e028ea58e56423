import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orlisk.Settings
import Orlisk.Stats
import Orlisk.Ui

ApplicationWindow {
    id: window

    required property SessionLog weekLog
    required property SessionLog goalLog
    required property SettingsController weekSettings
    required property SettingsController goalSettings
    required property bool dark

    width: 960
    height: 860
    visible: true
    title: "stats preview"
    color: Theme.background
    locale: Qt.locale(weekSettings.settings.langCode)
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent

    Component.onCompleted: Theme.dark = dark

    InterfaceLanguage {
        controller: window.weekSettings
    }

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: window.weekSettings.settings.rightToLeft
        LayoutMirroring.childrenInherit: true

        StatsScreen {
            id: stats
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 600
            sessionLog: window.weekLog
            controller: window.weekSettings
        }
        Row {
            anchors.top: stats.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            spacing: 24
            DailyGoalCard {
                width: (parent.width - parent.spacing) / 2
                sessionLog: window.weekLog
                controller: window.weekSettings
            }
            DailyGoalCard {
                width: (parent.width - parent.spacing) / 2
                sessionLog: window.goalLog
                controller: window.goalSettings
            }
        }
    }
}
