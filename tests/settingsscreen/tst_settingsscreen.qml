import QtQuick
import QtQuick.Controls
import QtTest
import Orlisk.SettingsScreen
import Orlisk.Settings
import Orlisk.TestSupport

// The settings screen on a real controller and store; the sound service's previews are recorded.
Item {
    id: root
    width: 900
    height: 700

    Component { id: fixtureComponent; SettingsFixture {} }
    Component { id: recorderComponent; SoundPreviewRecorder {} }
    Component { id: screenComponent; SettingsScreen { width: root.width; height: root.height } }
    // What the desktop rows read of the tray and its global shortcuts.
    Component {
        id: trayStandIn
        QtObject {
            property bool available: true
            property QtObject shortcuts: QtObject {
                property int startPauseStatus: 1
                property int jotStatus: 1
                property int support: 0
                property bool recording: false
                function displayText(portable) { return portable }
                function combinationText(key, modifiers) {
                    const names = { [Qt.Key_J]: "J", [Qt.Key_K]: "K", [Qt.Key_Space]: "Space" }
                    return (modifiers & Qt.ControlModifier) && (modifiers & Qt.AltModifier) && names[key]
                        ? "Ctrl+Alt+" + names[key] : ""
                }
            }
        }
    }

    TestCase {
        id: testCase
        name: "SettingsScreen"
        when: windowShown

        property SettingsFixture fixture
        property SoundPreviewRecorder sound
        property Item screen

        readonly property var sectionNames: ["timerDurationsSection", "dailyGoalSection", "soundSection",
            "timeAwarenessSection", "autoStartSection", "systemSection", "appearanceSection", "languageSection"]

        // A screen on a fresh store holding `stored` (JSON text) under "settings", when given.
        function makeScreen(stored) {
            fixture = createTemporaryObject(fixtureComponent, testCase, stored ? { storedSettings: stored } : {})
            sound = createTemporaryObject(recorderComponent, testCase, { controller: fixture.controller })
            screen = screenComponent.createObject(root, { controller: fixture.controller, sound: sound })
            verify(screen)
            waitForRendering(screen)
        }

        // The screen goes before the controller it shows, as in the program.
        function cleanup() {
            if (screen) {
                screen.destroy()
                wait(0)
            }
        }

        function child(name, parent) {
            const found = findChild(parent || screen, name)
            verify(found, "no item named " + name)
            return found
        }

        function settings() {
            return fixture.controller.settings
        }

        // Scrolls `item` into view and clicks it.
        function tap(item) {
            screen.reveal(item)
            mouseClick(item)
        }

        // The objectNames (or section/index for unnamed rows) of every visible row of every section.
        function visibleRows() {
            const names = []
            for (const section of sectionNames) {
                const rows = child(section).rowItems
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].visible)
                        names.push(rows[i].objectName !== "" ? rows[i].objectName : section + "/" + i)
                }
            }
            return names
        }

        function valueTextOf(rowName) {
            return child("valueText", child(rowName)).text
        }

        // Where the slider's thumb centre sits for `value`, in the slider's coordinates.
        function sliderX(slider, value) {
            return slider.leftPadding + (value - slider.from) / (slider.to - slider.from) * slider.availableWidth
        }

        function test_soundSwitchHidesExactlyItsThreeRowsAndDividers() {
            makeScreen('{"soundVolume":0.7,"alarmTone":3,"gentleAlarm":false}')
            const shown = visibleRows()
            const soundSwitch = child("soundEnabledRow").control

            tap(soundSwitch)
            tryCompare(child("soundVolumeRow"), "visible", false)
            compare(settings().soundEnabled, false)
            const hidden = shown.filter(name => visibleRows().indexOf(name) < 0)
            compare(hidden, ["volumeDivider", "soundVolumeRow", "alarmToneDivider", "alarmTonePicker",
                             "gentleAlarmDivider", "gentleAlarmRow"])
            compare(visibleRows().length, shown.length - 6)

            tap(soundSwitch)
            tryCompare(child("soundVolumeRow"), "visible", true)
            compare(visibleRows(), shown)
            compare(valueTextOf("soundVolumeRow"), "70%")
            compare(child("soundVolumeRow").slider.value, 0.7)
            compare(child("toneChip3").selected, true)
            compare(child("gentleAlarmRow").control.checked, false)
        }

        function test_volumeText_data() {
            return [
                { tag: "0.7", volume: "0.7", text: "70%" },
                { tag: "0", volume: "0.0", text: "0%" },
                { tag: "1", volume: "1.0", text: "100%" },
                { tag: "0.3", volume: "0.3", text: "30%" },
                { tag: "0.759 is truncated", volume: "0.759", text: "75%" },
            ]
        }
        function test_volumeText(data) {
            makeScreen('{"soundVolume":' + data.volume + '}')
            compare(valueTextOf("soundVolumeRow"), data.text)
        }

        function test_valueTextsInEveryLanguage_data() {
            const rows = []
            for (const lang of ["en", "fr", "ar"]) {
                rows.push({ tag: "goal 8 " + lang, lang: lang, row: "dailyGoalHoursRow", field: "dailyGoalHours",
                            value: 8, text: "8h" })
                rows.push({ tag: "sessions 4 " + lang, lang: lang, row: "sessionsBeforeLongBreakRow",
                            field: "sessionsBeforeLongBreak", value: 4, text: "4" })
            }
            return rows.concat([
                { tag: "1 minute ar", lang: "ar", row: "shortBreakMinutesRow", field: "shortBreakMinutes", value: 1,
                  text: "دقيقة واحدة" },
                { tag: "2 minutes ar", lang: "ar", row: "shortBreakMinutesRow", field: "shortBreakMinutes", value: 2,
                  text: "دقيقتان" },
                { tag: "5 minutes ar", lang: "ar", row: "shortBreakMinutesRow", field: "shortBreakMinutes", value: 5,
                  text: "5 دقائق" },
                { tag: "15 minutes ar", lang: "ar", row: "shortBreakMinutesRow", field: "shortBreakMinutes", value: 15,
                  text: "15 دقيقة" },
                { tag: "15 minutes fr", lang: "fr", row: "shortBreakMinutesRow", field: "shortBreakMinutes", value: 15,
                  text: "15 min" },
                { tag: "50 minutes en", lang: "en", row: "workMinutesRow", field: "workMinutes", value: 50,
                  text: "50 min" },
            ])
        }
        function test_valueTextsInEveryLanguage(data) {
            makeScreen('{"lang":"' + data.lang + '","' + data.field + '":' + data.value + '}')
            compare(valueTextOf(data.row), data.text)
        }

        function test_awarenessChipLabels_data() {
            return [
                { tag: "en", lang: "en", texts: ["Off", "15 min", "30 min", "45 min", "60 min", "90 min"] },
                { tag: "fr", lang: "fr", texts: ["Désactivé", "15 min", "30 min", "45 min", "60 min", "90 min"] },
                { tag: "ar", lang: "ar", texts: ["إيقاف", "15 دقيقة", "30 دقيقة", "45 دقيقة", "60 دقيقة", "90 دقيقة"] },
            ]
        }
        function test_awarenessChipLabels(data) {
            makeScreen('{"lang":"' + data.lang + '"}')
            const texts = [0, 15, 30, 45, 60, 90].map(m => child("awarenessChip" + m).text)
            compare(texts, data.texts)
        }

        function test_awarenessValueNotOfferedSelectsNoChip() {
            makeScreen()
            fixture.controller.updateField("awarenessChimeMinutes", 20)
            fixture.settle()
            const minutes = [0, 15, 30, 45, 60, 90]
            tryVerify(() => minutes.every(m => !child("awarenessChip" + m).selected))

            const before = fixture.notifications
            tap(child("awarenessChip30"))
            fixture.settle()
            compare(settings().awarenessChimeMinutes, 30)
            compare(fixture.notifications, before + 1)
            tryCompare(child("awarenessChip30"), "selected", true)
            verify(minutes.filter(m => child("awarenessChip" + m).selected).length === 1)
        }

        function test_listenPreviewsTheChimeWhateverTheIntervalAndSound() {
            makeScreen('{"soundEnabled":false,"awarenessChimeMinutes":0}')
            tap(child("listenButton"))
            compare(sound.chimes, 1)
            compare(sound.tones, [])
            fixture.settle()
            compare(fixture.notifications, 0)
        }

        function test_tappingTheSelectedToneStoresItAgainAndPreviewsIt() {
            makeScreen('{"alarmTone":2}')
            compare(child("toneChip2").selected, true)

            const before = fixture.notifications
            tap(child("toneChip2"))
            compare(sound.tones, [2])
            fixture.settle()
            compare(fixture.notifications, before + 1)
            compare(settings().alarmTone, 2)
            verify(fixture.storedText().indexOf('"alarmTone":2') >= 0)

            // The update is under way (the controller holds the new tone) before the preview is asked for.
            tap(child("toneChip4"))
            compare(sound.tones, [2, 4])
            compare(sound.storedTonesAtPreview, [2, 4])
            tryCompare(child("toneChip4"), "selected", true)
            compare(child("toneChip2").selected, false)
        }

        function test_chipsStoreTheirValue_data() {
            return [
                { tag: "theme light", chip: "themeChip1", field: "themeMode", value: AppThemeMode.Light },
                { tag: "theme dark", chip: "themeChip2", field: "themeMode", value: AppThemeMode.Dark },
                { tag: "theme system", chip: "themeChip0", field: "themeMode", value: AppThemeMode.System },
                { tag: "french", chip: "languageChip2", field: "lang", value: AppLang.Fr },
                { tag: "tone zen", chip: "toneChip4", field: "alarmTone", value: 4 },
                { tag: "chime 90", chip: "awarenessChip90", field: "awarenessChimeMinutes", value: 90 },
                { tag: "away: keep counting", chip: "awayChipKeepCounting", field: "whenAway", value: AwayAction.KeepCounting },
                { tag: "away: pause", chip: "awayChipPause", field: "whenAway", value: AwayAction.Pause },
            ]
        }
        function test_chipsStoreTheirValue(data) {
            makeScreen('{"themeMode":"dark"}')
            const before = fixture.notifications
            tap(child(data.chip))
            fixture.settle()
            compare(settings()[data.field], data.value)
            compare(fixture.notifications, before + 1)
            tryCompare(child(data.chip), "selected", true)
        }

        function test_switchesStoreTheirField_data() {
            return [
                { tag: "sound", row: "soundEnabledRow", field: "soundEnabled", json: "soundEnabled" },
                { tag: "gentle endings", row: "gentleAlarmRow", field: "gentleAlarm", json: "gentleAlarm" },
                { tag: "auto start breaks", row: "autoStartBreaksRow", field: "autoStartBreaks", json: "autoStartBreaks" },
                { tag: "auto start work", row: "autoStartWorkRow", field: "autoStartWork", json: "autoStartWork" },
                { tag: "launch at startup", row: "launchAtStartupRow", field: "launchAtStartup", json: "launchAtStartup" },
            ]
        }
        function test_switchesStoreTheirField(data) {
            makeScreen()
            const was = settings()[data.field]
            const control = child(data.row).control
            compare(control.checked, was)
            tap(control)
            fixture.settle()
            compare(settings()[data.field], !was)
            compare(fixture.notifications, 1)
            verify(fixture.storedText().indexOf('"' + data.json + '":' + !was) >= 0)
            tryCompare(control, "checked", !was)
        }

        // "Ask when I'm back" is the first choice; the idle minutes play no part while the timer keeps counting.
        function test_awayChoiceAndItsIdleMinutes() {
            makeScreen()
            compare(child("awayChipAsk").selected, true)
            compare(child("awayIdleMinutesRow").label, "after 5 min idle")
            verify(child("awayIdleMinutesRow").enabled)
            tap(child("awayChipKeepCounting"))
            fixture.settle()
            verify(fixture.storedText().indexOf('"whenAway":"keepCounting"') >= 0)
            tryCompare(child("awayIdleMinutesRow"), "enabled", false)
        }

        // The start-with-the-system row names Windows only there.
        function test_launchRowNamesTheSystemItRunsOn() {
            makeScreen()
            compare(child("launchAtStartupRow").title,
                    Qt.platform.os === "windows" ? "Launch at Windows Startup" : "Launch at startup")
        }

        function test_arrowKeysMoveASliderOneStep_data() {
            return [
                { tag: "work", row: "workMinutesRow", field: "workMinutes", key: Qt.Key_Right, value: 55 },
                { tag: "short break", row: "shortBreakMinutesRow", field: "shortBreakMinutes", key: Qt.Key_Left, value: 9 },
                { tag: "long break", row: "longBreakMinutesRow", field: "longBreakMinutes", key: Qt.Key_Right, value: 35 },
                { tag: "sessions", row: "sessionsBeforeLongBreakRow", field: "sessionsBeforeLongBreak", key: Qt.Key_Right, value: 5 },
                { tag: "goal", row: "dailyGoalHoursRow", field: "dailyGoalHours", key: Qt.Key_Left, value: 7 },
                { tag: "volume", row: "soundVolumeRow", field: "soundVolume", key: Qt.Key_Left, value: 0.9 },
                { tag: "away idle", row: "awayIdleMinutesRow", field: "awayIdleMinutes", key: Qt.Key_Right, value: 6 },
            ]
        }
        function test_arrowKeysMoveASliderOneStep(data) {
            makeScreen()
            const slider = child(data.row).slider
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            fixture.settle()
            compare(settings()[data.field], data.value)
            compare(fixture.notifications, 1)
            tryCompare(slider, "value", data.value)
        }

        // Up and Down a step, Page Up and Page Down a fifth of the range, Home and End the ends, and one update
        // each; at an end, a key that would go beyond it changes nothing.
        function test_moreKeysMoveASlider_data() {
            return [
                { tag: "Up", row: "workMinutesRow", field: "workMinutes", key: Qt.Key_Up, value: 55 },
                { tag: "Down", row: "workMinutesRow", field: "workMinutes", key: Qt.Key_Down, value: 45 },
                { tag: "Page Up", row: "workMinutesRow", field: "workMinutes", key: Qt.Key_PageUp, value: 65 },
                { tag: "Page Down", row: "shortBreakMinutesRow", field: "shortBreakMinutes", key: Qt.Key_PageDown,
                  value: 4 },
                { tag: "Home", row: "workMinutesRow", field: "workMinutes", key: Qt.Key_Home, value: 10 },
                { tag: "End", row: "dailyGoalHoursRow", field: "dailyGoalHours", key: Qt.Key_End, value: 12 },
                { tag: "End, volume", row: "soundVolumeRow", field: "soundVolume", key: Qt.Key_End, value: 1,
                  unchanged: true },
                { tag: "Page Down past the end", row: "sessionsBeforeLongBreakRow", field: "sessionsBeforeLongBreak",
                  key: Qt.Key_PageDown, value: 3 },
            ]
        }
        function test_moreKeysMoveASlider(data) {
            makeScreen()
            const slider = child(data.row).slider
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            fixture.settle()
            compare(settings()[data.field], data.value)
            compare(fixture.notifications, data.unchanged ? 0 : 1)
            tryCompare(slider, "value", data.value)
        }

        // A combination chosen for one global shortcut while the other has it moves to it: the other turns off.
        function test_aShortcutTakesItsCombinationFromTheOther_data() {
            return [
                { tag: "start/pause takes the jot's", row: "startPauseShortcutRow", key: Qt.Key_J,
                  startPause: "Ctrl+Alt+J", jot: "" },
                { tag: "jot takes the start/pause's", row: "jotShortcutRow", key: Qt.Key_Space,
                  startPause: "", jot: "Ctrl+Alt+Space" },
                { tag: "a combination of neither", row: "jotShortcutRow", key: Qt.Key_K,
                  startPause: "Ctrl+Alt+Space", jot: "Ctrl+Alt+K" },
            ]
        }
        function test_aShortcutTakesItsCombinationFromTheOther(data) {
            fixture = createTemporaryObject(fixtureComponent, testCase)
            sound = createTemporaryObject(recorderComponent, testCase, { controller: fixture.controller })
            const tray = createTemporaryObject(trayStandIn, testCase)
            screen = screenComponent.createObject(root, { controller: fixture.controller, sound: sound, tray: tray })
            verify(screen)
            compare(settings().startPauseShortcut, "Ctrl+Alt+Space")
            compare(settings().jotShortcut, "Ctrl+Alt+J")
            const button = child("shortcutButton", child(data.row))
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => child(data.row).recording)
            keyClick(data.key, Qt.ControlModifier | Qt.AltModifier)
            fixture.settle()
            compare(settings().startPauseShortcut, data.startPause)
            compare(settings().jotShortcut, data.jot)
        }

        function test_draggingMakesOneUpdatePerSnappedValue() {
            makeScreen()
            const slider = child("workMinutesRow").slider
            compare(slider.value, 50)
            const y = slider.height / 2
            const start = sliderX(slider, 50)
            const end = sliderX(slider, 25)
            const seen = []
            mousePress(slider, start, y)
            for (let x = start; x >= end; x -= 2) {
                mouseMove(slider, x, y, -1, Qt.LeftButton)
                const stored = settings().workMinutes
                if (stored !== 50 && stored !== seen[seen.length - 1])
                    seen.push(stored)
            }
            mouseMove(slider, end, y, -1, Qt.LeftButton)
            mouseRelease(slider, end, y)
            compare(seen, [45, 40, 35, 30, 25])
            fixture.settle()
            compare(fixture.notifications, 5)
            verify(fixture.storedText().indexOf('"workMinutes":25') >= 0)
            compare(valueTextOf("workMinutesRow"), "25 min")
            compare(slider.value, 25)
        }

        function test_storedValueOutsideTheRangeClampsTheThumb_data() {
            return [
                { tag: "above", json: '{"workMinutes":120}', row: "workMinutesRow", thumb: 90, position: 1,
                  text: "120 min", key: Qt.Key_Left, field: "workMinutes", after: 85 },
                { tag: "below", json: '{"dailyGoalHours":0}', row: "dailyGoalHoursRow", thumb: 1, position: 0,
                  text: "0h", key: Qt.Key_Right, field: "dailyGoalHours", after: 2 },
                { tag: "volume above", json: '{"soundVolume":2.5}', row: "soundVolumeRow", thumb: 1, position: 1,
                  text: "250%", key: Qt.Key_Left, field: "soundVolume", after: 0.9 },
            ]
        }
        function test_storedValueOutsideTheRangeClampsTheThumb(data) {
            makeScreen(data.json)
            const slider = child(data.row).slider
            compare(slider.value, data.thumb)
            compare(slider.position, data.position)
            compare(valueTextOf(data.row), data.text)

            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            fixture.settle()
            compare(settings()[data.field], data.after)
        }

        function test_choosingArabicTurnsThePageRightToLeft() {
            makeScreen()
            const names = ["English", "العربية", "Français"]
            const chipTexts = () => [0, 1, 2].map(i => child("languageChip" + i).text)
            compare(chipTexts(), names)
            const label = child("sliderLabel", child("workMinutesRow"))
            compare(label.mapToItem(screen, 0, 0).x, 28 + 20)

            tap(child("languageChip1"))
            tryCompare(child("pageTitle"), "text", "الإعدادات")
            compare(settings().lang, AppLang.Ar)
            compare(settings().rightToLeft, true)
            // Rows now start at the right: the label's trailing edge sits at the card's right padding
            // (once the layouts have been polished for the frame).
            tryVerify(() => label.mapToItem(screen, label.width, 0).x === screen.width - 28 - 20)
            compare(label.text, "جلسة العمل")
            compare(chipTexts(), names)
            verify(child("languageChip1").selected)

            tap(child("languageChip0"))
            tryCompare(child("pageTitle"), "text", "Settings")
            tryVerify(() => label.mapToItem(screen, 0, 0).x === 28 + 20)
            compare(chipTexts(), names)
        }

        function test_sectionCaptionsAreUpperCase_data() {
            return [
                { tag: "en", lang: "en", first: "TIMER DURATIONS", last: "LANGUAGE" },
                { tag: "fr", lang: "fr", first: "DURÉES DU MINUTEUR", last: "LANGUE" },
                { tag: "ar", lang: "ar", first: "مدد التايمر", last: "اللغة" },
            ]
        }
        function test_sectionCaptionsAreUpperCase(data) {
            makeScreen('{"lang":"' + data.lang + '"}')
            compare(child("sectionCaption", child("timerDurationsSection")).text, data.first)
            compare(child("sectionCaption", child("languageSection")).text, data.last)
        }

        function test_explanationDialogChangesNothing() {
            makeScreen('{"lang":"fr"}')
            // Built the first time it is asked for.
            compare(screen.explanationDialog, null)
            tap(child("infoButton", child("sessionsBeforeLongBreakRow")))
            tryVerify(() => screen.explanationDialog !== null)
            const dialog = screen.explanationDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.header.text, "Sessions avant la longue pause")
            const body = child("dialogBody", dialog.contentItem).text
            compare(body.split("\n\n").length, 2)
            verify(body.startsWith("C'est le nombre de sessions"))
            const gotIt = child("gotItButton", dialog.footer)
            compare(gotIt.text, "Compris")
            mouseClick(gotIt)
            tryCompare(dialog, "visible", false)
            fixture.settle()
            compare(fixture.notifications, 0)
        }

        // From the keyboard, "Got it" takes the focus with its ring shown, and closing gives the focus back to
        // the info button, so that Tab goes on from there.
        function test_explanationDialogFromTheKeyboard_data() {
            return [{tag: "Escape", key: Qt.Key_Escape}, {tag: "Return on Got it", key: Qt.Key_Return}]
        }
        function test_explanationDialogFromTheKeyboard(data) {
            makeScreen()
            const info = child("infoButton", child("sessionsBeforeLongBreakRow"))
            info.forceActiveFocus(Qt.TabFocusReason)
            verify(info.visualFocus)
            keyClick(Qt.Key_Space)
            tryVerify(() => screen.explanationDialog !== null)
            const dialog = screen.explanationDialog
            tryCompare(dialog, "opened", true)
            const gotIt = child("gotItButton", dialog.footer)
            tryVerify(() => gotIt.activeFocus)
            verify(gotIt.visualFocus)
            keyClick(data.key)
            tryCompare(dialog, "visible", false)
            tryVerify(() => info.activeFocus)
            verify(info.visualFocus)
        }

        function test_twoQuickChangesBothLand() {
            // The second control copies the record that holds the first change, also before it is notified.
            makeScreen()
            // Both in one turn of the event loop, so that no notification comes between them.
            child("toneChip1").clicked()
            const workSwitch = child("autoStartWorkRow").control
            workSwitch.toggle()
            workSwitch.toggled()
            compare(fixture.notifications, 0)
            fixture.settle()
            compare(settings().alarmTone, 1)
            compare(settings().autoStartWork, true)
            verify(fixture.storedText().indexOf('"alarmTone":1') >= 0)
            verify(fixture.storedText().indexOf('"autoStartWork":true') >= 0)
        }

        function test_updatesGroupIsLaidOutUnderTheSections() {
            makeScreen()
            const panel = child("aboutPanel")
            const group = child("updatesGroup")
            tryVerify(() => group.height > 0)
            compare(group.width, panel.width)
            verify(child("updatesCard").height > 0)
            compare(child("updatesButton").text, "Check")
        }

        function test_tabReachesEveryControl() {
            makeScreen()
            const first = child("workMinutesRow").slider
            first.forceActiveFocus(Qt.TabFocusReason)
            const reached = []
            for (let i = 0; i < 80; ++i) {
                const item = root.Window.activeFocusItem
                let owner = item.parent
                while (owner && !owner.objectName.endsWith("Row"))
                    owner = owner.parent
                reached.push(item.objectName + (owner ? "@" + owner.objectName : ""))
                keyClick(Qt.Key_Tab)
                if (root.Window.activeFocusItem === first)
                    break
            }
            const expected = ["slider@workMinutesRow", "slider@shortBreakMinutesRow", "slider@longBreakMinutesRow",
                "infoButton@sessionsBeforeLongBreakRow", "slider@sessionsBeforeLongBreakRow",
                "slider@dailyGoalHoursRow", "switch@soundEnabledRow", "slider@soundVolumeRow",
                "toneChip0", "toneChip1", "toneChip2", "toneChip3", "toneChip4", "switch@gentleAlarmRow",
                "listenButton", "awarenessChip0", "awarenessChip15", "awarenessChip30", "awarenessChip45",
                "awarenessChip60", "awarenessChip90", "switch@autoStartBreaksRow", "switch@autoStartWorkRow",
                "awayChipKeepCounting", "awayChipAsk", "awayChipPause", "slider@awayIdleMinutesRow",
                "switch@launchAtStartupRow", "themeChip0", "themeChip1", "themeChip2",
                "animationsChip0@animationsRow", "animationsChip1@animationsRow", "animationsChip2@animationsRow",
                "renderingChip0@renderingRow", "renderingChip1@renderingRow", "renderingChip2@renderingRow",
                "languageChip0", "languageChip1", "languageChip2",
                // The about panel's cards and rows.
                "otherAppsCard", "shareCard", "updatesButton",
                "whatsAppRow", "telegramRow", "emailRow", "termsChip", "privacyChip"]
            compare(reached, expected)
            // The focused control was scrolled into view.
            verify(screen.flickable.contentY > 0)
        }

        function test_accessibleNamesFollowTheLanguage_data() {
            return [
                { tag: "en", lang: "en", names: ["Work Session", "Enable Sound Alert", "About this setting", "Listen",
                                                 "Chime", "Off", "Dark", "العربية"] },
                { tag: "fr", lang: "fr", names: ["Session de travail", "Activer l'alerte sonore", "À propos de ce réglage",
                                                 "Écouter", "Carillon", "Désactivé", "Sombre", "العربية"] },
                { tag: "ar", lang: "ar", names: ["جلسة العمل", "تفعيل تنبيه الصوت", "عن الإعداد ده", "استمع", "رنين",
                                                 "إيقاف", "غامق", "العربية"] },
            ]
        }
        function test_accessibleNamesFollowTheLanguage(data) {
            makeScreen('{"lang":"' + data.lang + '"}')
            const info = child("infoButton", child("sessionsBeforeLongBreakRow"))
            const controls = [child("workMinutesRow").slider, child("soundEnabledRow").control, info,
                              child("listenButton"), child("toneChip0"), child("awarenessChip0"), child("themeChip2"),
                              child("languageChip1")]
            compare(controls.map(c => c.Accessible.name), data.names)
            // The icon-only button explains itself in a tooltip too.
            compare(info.ToolTip.text, data.names[2])
        }

        function test_focusByClickDoesNotScroll() {
            makeScreen()
            const slider = child("dailyGoalHoursRow").slider
            const flick = screen.flickable
            // The slider sits at the bottom edge of the view, its last few units hidden.
            flick.contentY = slider.mapToItem(flick.contentItem, 0, 0).y + slider.height - flick.height + 4
            const scrolled = flick.contentY
            mouseClick(slider, slider.width / 2, slider.height / 2)
            verify(slider.activeFocus)
            compare(flick.contentY, scrolled)
        }

        function test_chipTapsFromTheKeyboard() {
            makeScreen()
            const chip = child("themeChip2")
            chip.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            fixture.settle()
            compare(settings().themeMode, AppThemeMode.Dark)
            chip.forceActiveFocus(Qt.TabFocusReason)
            child("themeChip1").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            fixture.settle()
            compare(settings().themeMode, AppThemeMode.Light)
            compare(fixture.notifications, 2)
        }
    }
}
