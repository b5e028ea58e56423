import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Orlisk.About
import Orlisk.Problems
import Orlisk.Settings
import Orlisk.Updates
import Orlisk.Ui

// The settings page of the home screen: every AppSettings field but `openSession`, in sections, with the about
// panel under them. It keeps no state of its own: everything shown is the controller's current record, and
// every control hands the controller a copy of that record with its one field replaced.
Item {
    id: screen

    required property SettingsController controller
    // The sound service: previewTone(int index) plays a tone once, previewChime() the awareness chime once.
    // Typed loosely so that the page does not build on the sound module (hence the two lint directives below).
    required property QtObject sound
    // The crash log's card; none: the card is never shown.
    property ProblemReports problems: null
    // The update service behind the Updates card.
    property UpdateService updates: null
    // The about panel's links, sharing and version; none: the panel shows only its problem reports.
    property AboutLinks links: null
    // The program's presence beside its window (the tray, notifications, global shortcuts); none: its rows
    // are not shown.
    property QtObject tray: null

    readonly property var settings: controller.settings
    readonly property alias flickable: flick
    // The explanation of "Sessions Before Long Break", once it has been asked for (null before).
    readonly property QtObject explanationDialog: sessionsDialog.item
    function openExplanation() {
        const opener = screen.Window.activeFocusItem as T.Control
        explanationOpener = opener
        explanationByKeyboard = opener !== null && opener.visualFocus
        sessionsDialog.call("openFrom", [explanationByKeyboard])
    }
    // What had the keyboard focus when the explanation opened, and whether it came from the keyboard: it has
    // the focus back, in the same way, when the explanation closes.
    property Item explanationOpener: null
    property bool explanationByKeyboard: false

    // One settings update: the latest record (also one not yet notified) with one field replaced.
    function store(key, value) {
        controller.update(controller.settings.with(key, value))
    }

    // Scrolls so that `item` (inside the page) is fully visible, with the page margin around it.
    function reveal(item) {
        focusReveal.show(item)
    }

    LayoutMirroring.enabled: settings.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Keyboard focus moving through the page brings the focused control into view.
    FocusReveal {
        id: focusReveal
        flickable: flick
    }

    Flickable {
        id: flick
        objectName: "settingsFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 28 + 28
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { objectName: "settingsScrollBar" }

        ColumnLayout {
            id: column
            x: 28
            y: 28
            width: flick.width - 56
            spacing: 20

            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: qsTr("Settings")
                color: Theme.text
                font.pixelSize: 30
                // Light faces often lack Arabic letters; a fallback face would break their joining.
                font.weight: screen.settings.rightToLeft ? Font.Normal : Font.Light
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
            }

            SettingsSection {
                objectName: "timerDurationsSection"
                title: qsTr("Timer Durations")

                SliderSetting {
                    objectName: "workMinutesRow"
                    label: qsTr("Work Session")
                    from: 10; to: 90; divisions: 16
                    value: screen.settings.workMinutes
                    valueText: LocalizedText.minutesText(Math.trunc(current))
                    onMoved: (v) => screen.store("workMinutes", Math.trunc(v))
                }
                SettingsDivider {}
                SliderSetting {
                    objectName: "shortBreakMinutesRow"
                    label: qsTr("Short Break")
                    from: 2; to: 30; divisions: 28
                    value: screen.settings.shortBreakMinutes
                    valueText: LocalizedText.minutesText(Math.trunc(current))
                    onMoved: (v) => screen.store("shortBreakMinutes", Math.trunc(v))
                }
                SettingsDivider {}
                SliderSetting {
                    objectName: "longBreakMinutesRow"
                    label: qsTr("Long Break")
                    from: 10; to: 60; divisions: 10
                    value: screen.settings.longBreakMinutes
                    valueText: LocalizedText.minutesText(Math.trunc(current))
                    onMoved: (v) => screen.store("longBreakMinutes", Math.trunc(v))
                }
                SettingsDivider {}
                SliderSetting {
                    objectName: "sessionsBeforeLongBreakRow"
                    label: qsTr("Sessions Before Long Break")
                    from: 2; to: 8; divisions: 6
                    value: screen.settings.sessionsBeforeLongBreak
                    valueText: String(Math.trunc(current))
                    hasExplanation: true
                    explanationButtonText: qsTr("About this setting")
                    onExplanationRequested: screen.openExplanation()
                    onMoved: (v) => screen.store("sessionsBeforeLongBreak", Math.trunc(v))
                }
            }

            SettingsSection {
                objectName: "dailyGoalSection"
                title: qsTr("Daily Goal")

                SliderSetting {
                    objectName: "dailyGoalHoursRow"
                    label: qsTr("Work Hours Goal")
                    from: 1; to: 12; divisions: 11
                    value: screen.settings.dailyGoalHours
                    // "h" in every language.
                    valueText: Math.trunc(current) + "h"
                    onMoved: (v) => screen.store("dailyGoalHours", Math.trunc(v))
                }
            }

            SettingsSection {
                objectName: "soundSection"
                title: qsTr("Sound")

                SwitchSetting {
                    objectName: "soundEnabledRow"
                    title: qsTr("Enable Sound Alert")
                    checked: screen.settings.soundEnabled
                    onToggled: (on) => screen.store("soundEnabled", on)
                }
                // The next three rows and their dividers only while sound is on.
                SettingsDivider {
                    objectName: "volumeDivider"
                    visible: screen.settings.soundEnabled
                }
                SliderSetting {
                    objectName: "soundVolumeRow"
                    visible: screen.settings.soundEnabled
                    label: qsTr("Volume")
                    from: 0; to: 1; divisions: 10
                    value: screen.settings.soundVolume
                    // Truncated, not rounded; "%" in every language.
                    valueText: Math.trunc(current * 100) + "%"
                    onMoved: (v) => screen.store("soundVolume", v)
                }
                SettingsDivider {
                    objectName: "alarmToneDivider"
                    visible: screen.settings.soundEnabled
                }
                AlarmTonePicker {
                    objectName: "alarmTonePicker"
                    visible: screen.settings.soundEnabled
                    selectedIndex: screen.settings.alarmTone
                    onToneChosen: (i) => screen.store("alarmTone", i)
                    onPreviewRequested: (i) => {
                        if (screen.sound)
                            screen.sound.previewTone(i) // qmllint disable
                    }
                }
                SettingsDivider {
                    objectName: "gentleAlarmDivider"
                    visible: screen.settings.soundEnabled
                }
                SwitchSetting {
                    objectName: "gentleAlarmRow"
                    visible: screen.settings.soundEnabled
                    title: qsTr("Gentle endings")
                    subtitle: qsTr("A soft chime one minute before a session or break ends, then an alarm that rises slowly instead of starting loud.")
                    checked: screen.settings.gentleAlarm
                    onToggled: (on) => screen.store("gentleAlarm", on)
                }
            }

            SettingsSection {
                objectName: "timeAwarenessSection"
                title: qsTr("Time awareness")

                AwarenessPicker {
                    objectName: "awarenessPicker"
                    selectedMinutes: screen.settings.awarenessChimeMinutes
                    onIntervalChosen: (minutes) => screen.store("awarenessChimeMinutes", minutes)
                    onListenRequested: {
                        if (screen.sound)
                            screen.sound.previewChime() // qmllint disable
                    }
                }
            }

            SettingsSection {
                objectName: "autoStartSection"
                title: qsTr("Auto Start")

                SwitchSetting {
                    objectName: "autoStartBreaksRow"
                    title: qsTr("Auto Start Breaks")
                    checked: screen.settings.autoStartBreaks
                    onToggled: (on) => screen.store("autoStartBreaks", on)
                }
                SettingsDivider {}
                SwitchSetting {
                    objectName: "autoStartWorkRow"
                    title: qsTr("Auto Start Work Sessions")
                    checked: screen.settings.autoStartWork
                    onToggled: (on) => screen.store("autoStartWork", on)
                }
            }

            SettingsSection {
                objectName: "awaySection"
                title: qsTr("When I'm away during a session")

                AwayPicker {
                    objectName: "awayPicker"
                    selectedAction: screen.settings.whenAway
                    idleMinutes: screen.settings.awayIdleMinutes
                    onActionChosen: (action) => screen.store("whenAway", action)
                    onIdleMinutesMoved: (minutes) => screen.store("awayIdleMinutes", minutes)
                }
            }

            SettingsSection {
                objectName: "systemSection"
                title: qsTr("System")

                // The controller writes or removes the system's start entry when this field changes.
                SwitchSetting {
                    objectName: "launchAtStartupRow"
                    // Windows names itself; elsewhere the row says what it does without naming a system.
                    title: Qt.platform.os === "windows" ? qsTr("Launch at Windows Startup") : qsTr("Launch at startup")
                    checked: screen.settings.launchAtStartup
                    onToggled: (on) => screen.store("launchAtStartup", on)
                }
                SettingsDivider { visible: screen.tray !== null }
                Loader {
                    Layout.fillWidth: true
                    visible: screen.tray !== null
                    Component.onCompleted: if (screen.tray) setSource("qrc:/qt/qml/Orlisk/SettingsScreen/DesktopSettings.qml", {
                        tray: screen.tray,
                        controller: screen.controller,
                    })
                }
            }

            SettingsSection {
                objectName: "appearanceSection"
                title: qsTr("Appearance")

                ThemePicker {
                    objectName: "themePicker"
                    selectedMode: screen.settings.themeMode
                    onModeChosen: (mode) => screen.store("themeMode", mode)
                }
            }

            DisplaySection {}

            SettingsSection {
                objectName: "languageSection"
                title: qsTr("Language")

                LanguagePicker {
                    objectName: "languagePicker"
                    selectedLang: screen.settings.lang
                    onLangChosen: (l) => screen.store("lang", l)
                }
            }

            AboutPanel {
                objectName: "aboutPanel"
                // 28 units below the last section, 32 units of space under it.
                Layout.topMargin: 28 - column.spacing
                Layout.bottomMargin: 32
                problems: screen.problems
                updates: screen.updates
                links: screen.links
            }
        }
    }

    // Built the first time it is asked for: most visits to the page never open it.
    Deferred {
        id: sessionsDialog
        url: Qt.resolvedUrl("SessionsExplanationDialog.qml")
        givesHost: false
        properties: ({ objectName: "sessionsExplanationDialog" })
    }
    Connections {
        target: sessionsDialog.item
        ignoreUnknownSignals: true
        function onClosed() {
            const opener = screen.explanationOpener as T.Control
            screen.explanationOpener = null
            if (opener && opener.visible)
                opener.forceActiveFocus(screen.explanationByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
    }
    Binding {
        target: sessionsDialog.item
        property: "rightToLeft"
        value: screen.settings.rightToLeft
        when: sessionsDialog.item !== null
    }
}
