pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import Orlisk.Timer
import Orlisk.Settings
import Orlisk.Stats
import Orlisk.Ui

// The timer screen: the timer page while no phase end waits, the end-of-phase page while one does (the
// page view follows `phaseEndPending`). Each page is built afresh every time it appears. The screen keeps
// no state of its own beyond its animations, its snack bar and the "Well done" dialog.
//
// Keyboard: Space starts and pauses on the timer page (a focused button takes Space for itself); Esc closes
// the dialog, and on the end-of-phase page dismisses it; Tab moves a visible focus.
FocusScope {
    id: screen

    required property FocusTimer timer
    required property SettingsController controller
    // Anything with playFinish(enabled): the sound that follows a finished open session.
    required property QtObject sound
    // The finished work: today's total for the "Well done" dialog and the daily goal card on the timer page.
    // Without a log the card's place stays empty and the dialog counts todayMinutes.
    property SessionLog sessionLog: null
    property int todayMinutes: sessionLog ? sessionLog.todayMinutes : 0
    // Placed on the timer page under "Just 5 minutes"; none leaves the place empty.
    property Component thoughtsRow: null
    // What the timer page says after the user was away or the machine slept; none says nothing.
    property AwayWatch awayWatch: null
    // Whether the screen paints the page background under its pages; off where the window already clears
    // to it, which spares every frame a fill of the page.
    property bool paintsBackground: true

    readonly property bool showsPhaseEnd: timer.phaseEndPending
    readonly property alias snackBar: snackBar
    // The "Well done" dialog; none until it first had to show.
    readonly property QtObject wellDoneDialog: wellDone.item

    // The finish flow of an open session: once the timer has finished the session, what it says decides: a
    // stored record plays the finish sound and opens "Well done" with the record's minutes, no record only
    // says that nothing was saved.
    property bool finishing: false
    function finishOpenSession() {
        if (!timer.openSession || timer.openElapsedSeconds <= 0)
            return
        finishing = true
        timer.finishOpenSession()
    }
    function showMessage(text, milliseconds) {
        snackBar.hide()
        snackBar.show(text, milliseconds)
    }

    // What the window's keys ask of the screen; each does what its button does, and only where that button
    // is offered (skip and reset in a countdown, finish in an open session that has counted time).
    function toggleTimer() {
        timer.toggle()
    }
    function skipPhase() {
        if (!timer.openSession)
            timer.skip()
    }
    function resetPhase() {
        if (!timer.openSession)
            timer.reset()
    }
    // As a tap on the mode switch: nothing when already chosen, a message when the timer cannot switch now.
    function chooseMode(openSession) {
        const page = pageHost.page as TimerPage
        if (!showsPhaseEnd && page)
            page.chooseMode(openSession)
    }
    function startNextPhase() {
        if (timer.phaseEndPending)
            timer.startNextPhase()
    }
    function dismissPhaseEnd() {
        if (timer.phaseEndPending)
            timer.dismissPhaseEnd()
    }

    LoggingCategory {
        id: timerLog
        name: "orlisk.timer"
    }

    Connections {
        target: screen.timer
        function onOpenSessionFinished(recorded, minutes) {
            if (!screen.finishing)
                return
            screen.finishing = false
            if (recorded) {
                // Dynamic on purpose: any object with playFinish(enabled) will do.
                const play = screen.sound ? screen.sound["playFinish"] : undefined
                if (typeof play === "function")
                    play.call(screen.sound, screen.controller.settings.soundEnabled)
                else if (screen.sound)
                    console.warn(timerLog, "the sound service cannot play the finish sound")
                wellDone.wanted = true
                wellDone.showRequested(minutes)
            } else {
                screen.showMessage(qsTr("Less than a minute, so nothing was saved."), 3000)
            }
        }
        function onFailed() {
            screen.finishing = false
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: screen.paintsBackground
    }

    // Holds the page showing: the page of `phaseEndPending`, built afresh from its file each time the face
    // changes, with no transition. By file rather than by component, since this Qt's Loader cannot build a
    // component bound to this file; and so the end-of-phase page, with what it loads, is built only when a
    // phase end waits.
    Loader {
        id: pageHost
        objectName: "pageHost"
        anchors.fill: parent
        focus: true
        readonly property Item page: item as Item
        readonly property bool phaseEnd: screen.showsPhaseEnd
        onPhaseEndChanged: build()
        Component.onCompleted: build()
        function build() {
            if (phaseEnd) {
                setSource(Qt.resolvedUrl("PhaseEndPage.qml"), {
                    objectName: "phaseEndPage",
                    focus: true,
                    timer: screen.timer,
                    controller: screen.controller,
                })
            } else {
                setSource(Qt.resolvedUrl("TimerPage.qml"), {
                    objectName: "timerPage",
                    focus: true,
                    timer: screen.timer,
                    controller: screen.controller,
                    thoughtsRow: screen.thoughtsRow,
                    sessionLog: screen.sessionLog,
                    awayWatch: screen.awayWatch,
                })
            }
        }
    }

    // What the page is given follows the screen's own properties.
    Binding { target: pageHost.item; property: "timer"; value: screen.timer }
    Binding { target: pageHost.item; property: "controller"; value: screen.controller }
    Binding { target: pageHost.item as TimerPage; property: "thoughtsRow"; value: screen.thoughtsRow }
    Binding { target: pageHost.item as TimerPage; property: "sessionLog"; value: screen.sessionLog }
    Binding { target: pageHost.item as TimerPage; property: "awayWatch"; value: screen.awayWatch }
    // A snack bar showing keeps its place clear, so that it covers none of the page.
    Binding {
        target: pageHost.item as TimerPage
        property: "bottomReserve"
        value: snackBar.shown ? snackBar.height + snackBar.anchors.bottomMargin + 8 : 0
    }
    Connections {
        target: pageHost.item as TimerPage
        function onMessage(text, milliseconds) {
            screen.showMessage(text, milliseconds)
        }
        function onFinishRequested() {
            screen.finishOpenSession()
        }
    }

    SnackBar {
        id: snackBar
        objectName: "snackBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        z: 2
    }

    // Built the first time it must show.
    Deferred {
        id: wellDone
        objectName: "wellDonePlace"
        readonly property int todayMinutes: screen.todayMinutes
        signal showRequested(int minutes)
        signal closed()
        onClosed: pageHost.forceActiveFocus()
        url: Qt.resolvedUrl("WellDoneDialog.qml")
    }
}
