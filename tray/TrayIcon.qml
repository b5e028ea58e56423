import QtQuick
import Orlisk.Settings
import Orlisk.Timer
import Orlisk.Tray

// The program in the system's tray: its icon shows the phase's colour and the minutes left, its tooltip the
// phase and what is left, its menu the timer's actions and the window. It also carries the notifications,
// the global shortcuts, the capture box and the compact window, which all act on the same timer and window.
Item {
    id: presence

    required property Tray tray
    required property FocusTimer timer
    required property SettingsController controller
    // The main window (the frame's ApplicationWindow), shown, raised and hidden from here.
    required property var window
    // The window service (MainWindow): restores a minimised window and brings it forward.
    required property QtObject mainWindow
    readonly property var settings: controller.settings
    readonly property alias status: trayStatus
    // The system tray icon; null where the desktop has no tray.
    readonly property var icon: iconLoader.item
    readonly property alias captureBox: captureBox
    readonly property alias compactWindow: compactWindow

    // The end page's title for the phase now loaded, and its line under the title.
    readonly property string endTitle: timer.phase === SessionType.LongBreak ? qsTr("Long Break Time!")
                                       : timer.phase === SessionType.ShortBreak ? qsTr("Take a Break!")
                                       : qsTr("Back to Work!")
    readonly property string endBody: timer.phase === SessionType.LongBreak ? qsTr("Excellent work! Enjoy a well-deserved rest.")
                                      : timer.phase === SessionType.ShortBreak ? qsTr("Great session! Stand up and stretch.")
                                      : qsTr("Break is over. Time to focus again.")
    readonly property string phaseName: trayStatus.openSession ? qsTr("Open session")
                                        : timer.phase === SessionType.LongBreak ? qsTr("Long break")
                                        : timer.phase === SessionType.ShortBreak ? qsTr("Short break")
                                        : qsTr("Work")
    readonly property string toolTip: {
        switch (trayStatus.state) {
        case TrayStatus.PhaseEnd:
            return endTitle
        case TrayStatus.Paused:
            return qsTr("Paused")
        default:
            //: the tray's tooltip in an open session: "Open session · 47 min"
            return trayStatus.openSession ? qsTr("%1 · %2 min").arg(phaseName).arg(trayStatus.minutes)
                 //: the tray's tooltip in a countdown: "Work · 12 min left"
                 : qsTr("%1 · %2 min left").arg(phaseName).arg(trayStatus.minutes)
        }
    }
    readonly property string startPauseText: timer.running ? qsTr("Pause") : qsTr("Start")

    // Shows the window (restored when minimised) and brings it forward.
    function showWindow() {
        // The window first: the compact window is declared under its items, and a window's hiding waits while
        // the window it is declared under is hidden.
        window.show()
        compactWindow.visible = false
        mainWindow.raiseWindow() // qmllint disable
    }
    function toggleWindow() {
        if (window.visible && window.active)
            window.hide()
        else
            showWindow()
    }
    // What Start/Pause does from the tray, the shortcut and the compact window: the end page's Start
    // while it waits, otherwise the timer's own toggle.
    function startPause() {
        if (timer.phaseEndPending)
            timer.startNextPhase()
        else
            timer.toggle()
    }
    function jotThought() {
        if (typeof window.jotThought === "function") {
            showWindow()
            window.jotThought()
        } else {
            captureBox.open()
        }
    }
    // Quit ends the program: the windows asked to close on the way out close, the tray keeping none.
    property bool quitting: false
    function quit() {
        quitting = true
        Qt.quit()
    }
    // For the window's close: hides the window instead while the tray keeps it, and says where it went the
    // first time. Returns whether the window was kept.
    function keepOnClose() {
        if (!tray.keepsWindow || quitting)
            return false
        window.hide()
        if (tray.takeHiddenNotice())
            tray.notifier.notifyInfo(qsTr("Orlisk Focus is still running"),
                                     qsTr("The timer goes on in the tray. Click its icon to bring the window back."))
        return true
    }
    function toggleCompact() {
        if (compactWindow.visible) {
            showWindow()
        } else {
            compactWindow.open()
            window.hide()
        }
    }

    TrayStatus {
        id: trayStatus
        timer: presence.timer
    }

    // Made only where the desktop has a tray: elsewhere the toolkit reports the missing tray as an error.
    Loader {
        id: iconLoader
        active: presence.tray.hostPresent
        Component.onCompleted: setSource("qrc:/qt/qml/Orlisk/Tray/SystemTrayMenuIcon.qml", {presence: presence})
    }

    // A phase end tells the system's notifications; answered in the window, the notification goes.
    Connections {
        target: presence.timer
        function onPhaseEndPendingChanged() {
            if (presence.timer.phaseEndPending) {
                if (presence.settings.notifyPhaseEnd)
                    presence.tray.notifier.notifyPhaseEnd(presence.endTitle, presence.endBody, qsTr("Start"), qsTr("Dismiss"))
            } else {
                presence.tray.notifier.withdraw()
            }
        }
    }
    Connections {
        target: presence.tray.notifier
        function onStartInvoked() {
            if (presence.timer.phaseEndPending)
                presence.timer.startNextPhase()
        }
        function onDismissInvoked() {
            if (presence.timer.phaseEndPending)
                presence.timer.dismissPhaseEnd()
        }
        function onActivated() {
            presence.showWindow()
        }
        function onTrayMessageRequested(title: string, body: string) {
            if (presence.icon && presence.icon.visible)
                presence.icon.showMessage(title, body)
        }
    }
    Connections {
        target: presence.tray.shortcuts
        function onStartPauseTriggered() {
            presence.startPause()
        }
        function onJotTriggered() {
            captureBox.open()
        }
    }

    CaptureBox {
        id: captureBox
        tray: presence.tray
        rightToLeft: presence.settings.rightToLeft
    }

    CompactWindow {
        id: compactWindow
        timer: presence.timer
        tray: presence.tray
        rightToLeft: presence.settings.rightToLeft
        onStartPauseClicked: presence.startPause()
        onFullWindowRequested: presence.showWindow()
        onCloseRequested: presence.showWindow()
        onMinimizeRequested: compactWindow.showMinimized()
    }
}
