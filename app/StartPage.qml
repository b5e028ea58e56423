import QtQuick
import Orlisk.App
import Orlisk.Ui

// The home screen in a loader of its own, with the brightness in use set first. `loadMainFrame` makes it before
// the window, for the frame to put in its place; the frame makes it itself when the first-run guide ends.
Loader {
    id: startPage

    required property AppRoot appRoot
    required property MainWindow mainWindow

    focus: true
    Component.onCompleted: {
        // The brightness before the first colour is made (made before the window, the frame is not there yet).
        Theme.dark = appRoot.darkInUse
        setSource("qrc:/qt/qml/Orlisk/App/HomeScreen.qml", {
            objectName: "home",
            focus: true,
            appRoot: startPage.appRoot,
            mainWindow: startPage.mainWindow,
        })
    }
}
