import QtQuick
import Orlisk.App
import Orlisk.Settings
import Orlisk.Timer
import Orlisk.Tray
import Orlisk.Ui

// The application frame: theme, language and text direction for everything below it. Rebuilt from the
// settings controller's record each time it notifies. The window itself (frameless, size, placement,
// title) is set up and shown by MainWindow; the frame paints every pixel of it.
//
// The first frame holds the title bar, the navigation and the timer page, built of plain Qt Quick items;
// what uses the control library (the other pages, dialogs, sheets, tooltips, the tray) is built after it,
// so the window shows without loading the library first.
Window {
    id: window

    required property AppRoot appRoot
    required property MainWindow mainWindow
    // The home screen's loader when it was made before the window (`loadMainFrame`); null while the guide
    // shows.
    required property Item startPage
    readonly property SettingsController controller: appRoot.settingsController
    readonly property var settings: controller.settings
    readonly property bool rightToLeft: settings.rightToLeft
    // The frame's title: the product name in the interface language. The system window title stays the same.
    readonly property string frameTitle: LocalizedText.productName()
    // The brightness in use: the theme mode, or the system's setting in mode system.
    readonly property bool resolvedDark: appRoot.darkInUse

    Component.onCompleted: {
        Theme.dark = resolvedDark
        Theme.animated = true
        // The catalogue of the language is in place by now.
        if (appRoot.storeSetAside !== "")
            windowMessage.show(appRoot.errorReporter.storeSetAsideText(appRoot.storeSetAside, appRoot.storeKeptSome),
                              15000)
    }
    onResolvedDarkChanged: Theme.dark = resolvedDark

    // The catalogue of the settings' language: every text below changes at once when it changes.
    InterfaceLanguage {
        controller: window.controller
    }

    // Shows the timer page and opens the jot sheet there (the tray's and the global key's "Jot a thought").
    function jotThought() {
        const start = (window.startPage ?? firstPage.item) as StartPage
        const home = start ? start.item as HomeScreen : null
        if (home)
            home.jotThought()
    }

    // Every frame starts from the window cleared to the page background (0xFFF4F4F6 light, 0xFF0D0D0D
    // dark): cheaper than painting it, which on a software rasteriser costs a fill of the whole window each
    // frame.
    color: Theme.background

    Item {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true

        // The window has no system title bar: over the guide the program's own bar moves, minimises and closes
        // it, as the home screen's does. Built only while the guide shows (none otherwise: 0 high).
        Loader {
            id: guideTitleBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            active: firstPage.guideShown
            // Set, not left to the loader: an unloaded loader keeps its last item's size.
            height: item ? (item as Item).implicitHeight : 0
            sourceComponent: TitleBar {
                objectName: "guideTitleBar"
            }
        }
        Connections {
            target: guideTitleBar.item as TitleBar
            function onDragStarted() { window.mainWindow.startWindowDrag() }
            function onDoubleClicked() { window.mainWindow.toggleMaximize() }
            function onMinimizeClicked() { window.mainWindow.minimizeWindow() }
            function onMaximizeClicked() { window.mainWindow.maximizeWindow() }
            function onCloseClicked() { window.mainWindow.closeWindow() }
        }

        // The first-run guide until it has been seen (decided once, at start), then the home screen: the one
        // made before the window when the guide had been seen, else one made here, in the same way, once it
        // ends.
        Loader {
            id: firstPage
            objectName: "firstPage"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: guideTitleBar.bottom
            anchors.bottom: parent.bottom
            focus: true

            readonly property bool guideShown: window.appRoot.showGuide
            onGuideShownChanged: load()
            Component.onCompleted: load()
            function load() {
                if (guideShown) {
                    setSource("qrc:/qt/qml/Orlisk/Guide/FirstRunGuide.qml", { objectName: "firstRunGuide", focus: true })
                } else if (window.startPage) {
                    window.startPage.parent = firstPage
                    window.startPage.anchors.fill = firstPage
                } else {
                    setSource("qrc:/qt/qml/Orlisk/App/StartPage.qml", {
                        focus: true,
                        appRoot: window.appRoot,
                        mainWindow: window.mainWindow,
                    })
                }
            }
        }
        Connections {
            target: firstPage.item
            ignoreUnknownSignals: true
            function onFinished() {
                window.appRoot.finishGuide()
            }
        }
    }

    // Messages for the whole window: failures the user should know of, and what "Send to us" did.
    SnackBar {
        id: windowMessage
        objectName: "windowMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        width: parent.width
        z: 2
    }
    Connections {
        target: window.appRoot.errorReporter
        function onUserMessage(text: string) {
            windowMessage.show(text, 8000)
        }
    }
    Connections {
        target: window.appRoot.problemReports
        function onNotice(text: string) {
            windowMessage.show(text, 8000)
        }
    }

    // Just after the first frame: the control library's colours for the window, and the tray icon with the
    // notifications, global shortcuts, capture box and compact window.
    Deferred {
        id: extras
        objectName: "windowExtras"
        url: "qrc:/qt/qml/Orlisk/App/WindowExtras.qml"
        wanted: window.mainWindow.firstFrameShown
        readonly property Window frameWindow: window
        readonly property AppRoot appRoot: window.appRoot
        readonly property MainWindow mainWindow: window.mainWindow
    }
    // Closing hides the window while the tray keeps it.
    onClosing: (close) => { if (extras.call("keepOnClose") === true) close.accepted = false }
    Shortcut {
        sequence: "Ctrl+Shift+M"
        onActivated: extras.call("toggleCompact")
    }

    WindowResizeEdges {
        anchors.fill: parent
        z: 1
        mainWindow: window.mainWindow
    }
}
