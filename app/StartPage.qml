import QtQuick
import Orlisk.App
import Orlisk.Ui

// The home screen made before the window (`loadMainFrame`), with the brightness in use set first, in a
// loader that the frame then puts in its place, as its own loader holds a page it made.
Loader {
    id: startPage

    required property AppRoot appRoot
    required property MainWindow mainWindow

    focus: true
    Component.onCompleted: {
        // The brightness before the first colour is made: the frame, made after, only keeps it.
        Theme.dark = appRoot.darkInUse
        setSource("qrc:/qt/qml/Orlisk/App/HomeScreen.qml", {
            objectName: "home",
            focus: true,
            appRoot: startPage.appRoot,
            mainWindow: startPage.mainWindow,
        })
    }
}
