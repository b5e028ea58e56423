import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orlisk.Timer
import Orlisk.Ui
import Orlisk.TimerScreenTest

// The timer screen alone in a window, in a chosen state, language and brightness.
ApplicationWindow {
    id: window

    required property int lang
    required property bool dark
    required property string scene
    required property bool live

    width: 960
    height: 700
    visible: true
    title: "Timer screen preview"
    color: Theme.background
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    ScreenRig {
        id: rig
    }

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: window.lang === 1
        LayoutMirroring.childrenInherit: true

        TimerScreen {
            id: screen
            anchors.fill: parent
            focus: true
            timer: rig.timer
            controller: rig.controller
            sound: rig.sound
            awayWatch: rig.awayWatch
            todayMinutes: Math.floor(rig.recordedSeconds / 60) + 18
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: window.live
        onTriggered: rig.tick(1)
    }

    Component.onCompleted: {
        Theme.dark = window.dark
        rig.changeSetting("lang", window.lang)
        const timer = rig.timer
        switch (window.scene) {
        case "running":
            rig.changeSetting("workMinutes", 1)
            rig.runPhaseToEnd()
            timer.dismissPhaseEnd()
            timer.skip()
            rig.changeSetting("workMinutes", 25)
            timer.start()
            rig.tick(754)
            break
        case "away":
            rig.changeSetting("workMinutes", 25)
            timer.start()
            rig.tick(300)
            rig.lockFor(720)
            break
        case "away-paused":
            rig.changeSetting("whenAway", 2)
            timer.start()
            rig.tick(300)
            rig.lockFor(720)
            break
        case "slept":
            timer.start()
            rig.tick(300)
            rig.sleepFor(2400)
            break
        case "fivemin":
            timer.startJustFive()
            rig.tick(305)
            break
        case "break":
            rig.changeSetting("workMinutes", 1)
            rig.runPhaseToEnd()
            timer.dismissPhaseEnd()
            timer.start()
            rig.tick(130)
            break
        case "end":
            rig.runPhaseToEnd()
            break
        case "end-long":
            rig.changeSetting("workMinutes", 1)
            for (let i = 0; i < 4; ++i) {
                rig.runPhaseToEnd()
                if (i < 3) {
                    timer.dismissPhaseEnd()
                    timer.skip()
                }
            }
            break
        case "end-work":
            rig.changeSetting("workMinutes", 1)
            rig.runPhaseToEnd()
            timer.startNextPhase()
            rig.runPhaseToEnd()
            break
        case "open":
            rig.changeSetting("openSession", true)
            break
        case "open-running":
            rig.changeSetting("openSession", true)
            timer.start()
            rig.tick(3909)
            break
        case "welldone":
            rig.changeSetting("openSession", true)
            timer.start()
            rig.tick(47 * 60 + 12)
            screen.finishOpenSession()
            break
        case "snack":
            timer.start()
            rig.tick(75)
            screen.showMessage("Pause the timer first.", 60000)
            break
        }
    }
}
