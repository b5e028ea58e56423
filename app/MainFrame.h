#pragma once

class AppRoot;
class MainWindow;
class QQmlApplicationEngine;
class QQuickWindow;

// The window's frame and the home screen in it.
inline constexpr const char *mainFrameFile = "qrc:/qt/qml/Orlisk/App/Main.qml";
inline constexpr const char *homeScreenFile = "qrc:/qt/qml/Orlisk/App/HomeScreen.qml";
inline constexpr const char *startPageFile = "qrc:/qt/qml/Orlisk/App/StartPage.qml";

// Makes the window's frame for `root` and `mainWindow` in `engine`, as the program shows it: the window and in
// it the first-run guide, or the home screen when the guide has been seen, in the stored language (installed
// here). Returns the window, or null when it could not be made (the engine's warnings say why). Not shown yet.
//
// The home screen is made first, before the window: making a Qt Quick window asks the platform whether OpenGL
// can draw on a thread of its own, which waits for the graphics driver to load (on the warm-up's thread) and
// then makes a context to look at it. The home screen's items, most of the first frame's, are made during
// that wait instead of after it.
QQuickWindow *loadMainFrame(QQmlApplicationEngine &engine, AppRoot *root, MainWindow *mainWindow);
