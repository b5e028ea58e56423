import QtQuick
import Orlisk.App
import Orlisk.Thoughts
import Orlisk.Timer
import Orlisk.Ui

// What the user sees after the first-run guide: the title bar across the top and, below it, the navigation
// strip, a 1-unit line and the page area. The row follows the text direction (the strip at the right edge
// in Arabic); the title bar and the strip's content stay left to right. The timer screen is built with the
// shell, the other two pages just after the window's first frame; all three are then kept alive, so
// switching never loses a page's state. The keyboard focus goes into the page shown, so that Space runs the
// timer as soon as the timer screen appears. The shell is plain Qt Quick items: what needs the control
// library (the jot sheet, the list of keys, "Thoughts for later", the other pages) is built after the first
// frame.
FocusScope {
    id: home

    required property AppRoot appRoot
    required property MainWindow mainWindow

    // The visible page: 0 the timer screen, 1 the stats screen, 2 the settings page. Not stored.
    property int pageIndex: 0
    onPageIndexChanged: {
        pages.attach(pageIndex)
        pages.all[pageIndex].forceActiveFocus()
    }

    // Shows page `index`; chosen with the keyboard, the focus goes to the page's first control (with its
    // focus ring), otherwise to the page itself.
    function choosePage(index, byKeyboard) {
        pageIndex = index
        if (byKeyboard)
            focusFirstControl(pages.all[index])
    }
    function focusFirstControl(page) {
        const first = page.nextItemInFocusChain(true)
        let inside = first
        while (inside && inside !== page)
            inside = inside.parent
        if (first && inside)
            first.forceActiveFocus(Qt.TabFocusReason)
        else
            page.forceActiveFocus(Qt.TabFocusReason)
    }

    // Tab from an item that is not itself in the Tab chain (a page holding the focus) goes to the next
    // control after it, not back to the start of the window.
    Keys.onTabPressed: event => home.moveFocus(event, true)
    Keys.onBacktabPressed: event => home.moveFocus(event, false)
    function moveFocus(event, forward) {
        const from = Window.activeFocusItem
        const next = from ? from.nextItemInFocusChain(forward) : null
        if (next) {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            event.accepted = true
        }
    }

    // A phase that ends while another page shows brings the timer page back, with its end-of-phase page: the
    // alarm rings until Start or Dismiss there, and the window comes forward for it.
    Connections {
        target: home.appRoot.focusTimer
        function onPhaseEndPendingChanged() {
            if (!home.appRoot.focusTimer.phaseEndPending || home.timerPageShown)
                return
            home.closeThoughtsPage()
            home.choosePage(0, false)
        }
    }

    readonly property bool timerPageShown: pageIndex === 0 && !thoughtsPageShown
    readonly property bool phaseEndShown: timerPageShown && appRoot.focusTimer.phaseEndPending

    // The program's keys, whatever control has the focus.
    ShortcutKeys {
        window: home.Window.window
        timerKeys: home.timerPageShown && !home.phaseEndShown
        phaseEndKeys: home.phaseEndShown
        onToggleTimer: timerScreen.toggleTimer()
        onSkip: timerScreen.skipPhase()
        onReset: timerScreen.resetPhase()
        onFinish: timerScreen.finishOpenSession()
        onModeChosen: openSession => timerScreen.chooseMode(openSession)
        onConfirm: timerScreen.startNextPhase()
        onCancel: timerScreen.dismissPhaseEnd()
        onJotThought: home.jotThought()
        onPageChosen: index => {
            home.closeThoughtsPage()
            home.choosePage(index, true)
        }
        onHelpRequested: shortcutsDialog.call("open")
    }

    // Thoughts: the jot sheet over the whole window, and "Thoughts for later" pushed over the pages.
    // "Saved. Back to work." shows on the page that opened the sheet.
    property bool thoughtsPageShown: false
    // The page that opened the sheet: anything with showMessage(text, milliseconds).
    property var jotOpener: null
    // Shows the timer page (closing "Thoughts for later") and opens the jot sheet.
    function jotThought() {
        closeThoughtsPage()
        pageIndex = 0
        openJotSheet(timerScreen)
    }
    function openJotSheet(opener) {
        jotOpener = opener
        jotSheet.call("open")
    }
    function openThoughtsPage() {
        thoughtsPageShown = true
        thoughtsPage.forceActiveFocus()
    }
    function closeThoughtsPage() {
        if (!thoughtsPageShown)
            return
        thoughtsPageShown = false
        pages.all[home.pageIndex].forceActiveFocus()
    }

    // Built once the first frame is on the screen (or the first time it is wanted before that).
    readonly property bool afterFirstFrame: mainWindow.firstFrameShown
    Deferred {
        id: jotSheet
        url: "qrc:/qt/qml/Orlisk/Thoughts/JotSheet.qml"
        wanted: home.afterFirstFrame
        givesHost: false
        properties: ({ objectName: "jotSheet", thoughts: home.appRoot.thoughts })
    }
    Connections {
        target: jotSheet.item
        ignoreUnknownSignals: true
        function onSaved() {
            const opener = home.jotOpener
            if (opener)
                opener.showMessage(qsTr("Saved. Back to work."), 2000)
        }
        function onClosed() {
            const opener = home.jotOpener
            if (opener && opener.visible)
                opener.forceActiveFocus()
        }
    }

    // Built by the timer page's loader, which cannot build a component bound to this file: the row reaches
    // the shell by its id.
    Component {
        id: thoughtsRowComponent
        ThoughtsRow {
            objectName: "thoughtsRow"
            thoughts: home.appRoot.thoughts // qmllint disable unqualified
            onJotRequested: home.openJotSheet(timerScreen) // qmllint disable unqualified
            onPageRequested: home.openThoughtsPage() // qmllint disable unqualified
        }
    }

    Deferred {
        id: shortcutsDialog
        url: "qrc:/qt/qml/Orlisk/App/ShortcutsDialog.qml"
        // Built the first time it is asked for: most runs never show it.
        wanted: false
        givesHost: false
        properties: ({ objectName: "shortcutsDialog" })
    }
    Binding {
        target: shortcutsDialog.item
        when: shortcutsDialog.item !== null
        property: "rightToLeft"
        value: home.LayoutMirroring.enabled
    }
    Connections {
        target: shortcutsDialog.item
        ignoreUnknownSignals: true
        function onClosed() {
            pages.all[home.pageIndex].forceActiveFocus()
        }
    }

    readonly property var navigationLabels: [qsTr("Timer"), qsTr("Stats"), qsTr("Settings")]

    TitleBar {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        onDragStarted: home.mainWindow.startWindowDrag()
        onDoubleClicked: home.mainWindow.toggleMaximize()
        onMinimizeClicked: home.mainWindow.minimizeWindow()
        onMaximizeClicked: home.mainWindow.maximizeWindow()
        onCloseClicked: home.mainWindow.closeWindow()
    }

    // The navigation strip at the leading edge (the right in right-to-left layouts), a 1-unit divider, and
    // the page area.
    // The strip lays out its own content left to right; its place follows the text direction.
    Item {
        id: navigation
        // Covered by "Thoughts for later" while it is open: out of the Tab order and not drawn.
        visible: !home.thoughtsPageShown
        anchors.left: parent.left
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: strip.implicitWidth

        SideNavigation {
            id: strip
            objectName: "sideNavigation"
            anchors.fill: parent
            currentIndex: home.pageIndex
            labels: home.navigationLabels
            atRightEdge: home.LayoutMirroring.enabled
            onEntryChosen: (index, byKeyboard) => home.choosePage(index, byKeyboard)
        }
    }

    // The divider, the same in both themes.
    Rectangle {
        id: divider
        anchors.left: navigation.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: 1
        color: "#232323"
    }

    // The pages, in navigation order; the one of `currentIndex` shows. Each fills the page area from its
    // top leading corner.
    //
    // The stats and settings pages are in the window only while shown: the scene graph builds and keeps
    // the nodes of every item in the window, hidden or not, with their glyphs, outlines and textures, so a
    // page kept in the window unseen would hold as much as a shown one. Out of it, a page keeps its state
    // and its layout and holds no drawing; shown again, it is drawn in the next frame.
    Item {
        id: pages
        objectName: "pages"
        visible: !home.thoughtsPageShown
        // Placed by its own x and width, not anchored to the divider: when the writing direction changes,
        // anchors flip one at a time, and the page area would pass through the strip's width on the way.
        // Rows of wrapped text laid out at that width would keep its height.
        x: home.LayoutMirroring.enabled ? 0 : navigation.width + divider.width
        width: home.width - navigation.width - divider.width
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        clip: true
        readonly property int currentIndex: home.pageIndex
        readonly property list<Item> all: [timerScreen, statsPage, settingsPage]

        // Puts page `index` in the window, and the other pages built later out of it.
        function attach(index) {
            for (const page of [statsPage, settingsPage])
                page.parent = page === all[index] ? pages : null
        }
        Component.onCompleted: attach(currentIndex)

        TimerScreen {
            id: timerScreen
            objectName: "timerScreen"
            anchors.fill: parent
            visible: pages.currentIndex === 0
            focus: true
            timer: home.appRoot.focusTimer
            controller: home.appRoot.settingsController
            sound: home.appRoot.sound
            sessionLog: home.appRoot.sessionLog
            awayWatch: home.appRoot.awayWatch
            thoughtsRow: thoughtsRowComponent
            // The window clears to the page background.
            paintsBackground: false
        }
        // The other two pages are built after the first frame rather than before it, so that the window
        // shows sooner; once built they stay alive like the first.
        Deferred {
            id: statsPage
            objectName: "statsPage"
            width: pages.width
            height: pages.height
            visible: pages.currentIndex === 1
            asynchronous: true
            url: "qrc:/qt/qml/Orlisk/Stats/StatsScreen.qml"
            wanted: home.afterFirstFrame
            givesHost: false
            properties: ({
                focus: true,
                sessionLog: home.appRoot.sessionLog,
                controller: home.appRoot.settingsController,
            })
        }
        Deferred {
            id: settingsPage
            objectName: "settingsPage"
            width: pages.width
            height: pages.height
            visible: pages.currentIndex === 2
            asynchronous: true
            url: "qrc:/qt/qml/Orlisk/SettingsScreen/SettingsScreen.qml"
            wanted: home.afterFirstFrame
            givesHost: false
            properties: ({
                focus: true,
                controller: home.appRoot.settingsController,
                sound: home.appRoot.sound,
                problems: home.appRoot.problemReports,
                updates: home.appRoot.updateService,
                links: home.appRoot.aboutLinks,
                tray: home.appRoot.tray,
            })
        }
    }

    // "Thoughts for later", over the navigation and the pages, while it is open.
    // Built afresh each time it opens, by its address so that its types load only then.
    Loader {
        id: thoughtsPage
        objectName: "thoughtsPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        readonly property bool shown: home.thoughtsPageShown
        onShownChanged: {
            if (shown)
                setSource("qrc:/qt/qml/Orlisk/Thoughts/ThoughtsPage.qml", { thoughts: home.appRoot.thoughts, focus: true })
            else
                source = ""
        }
    }
    Connections {
        target: thoughtsPage.item
        ignoreUnknownSignals: true
        function onBackRequested() {
            home.closeThoughtsPage()
        }
        function onJotRequested() {
            home.openJotSheet(thoughtsPage.item)
        }
    }
}
