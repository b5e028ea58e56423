// A window with the timer screen alone, over the screen's test rig, for looking at it:
//   timerscreen_preview [--lang en|ar|fr] [--theme light|dark] [--scene NAME] [--live]
// Scenes: rest, running, fivemin, break, end, end-long, end-work, open, open-running, welldone, snack.
// With --live the clock runs at one tick a second.
#include "ScreenRig.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TimerPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"lang", "en, ar or fr", "lang", "en"});
    parser.addOption({"theme", "light or dark", "theme", "light"});
    parser.addOption({"scene", "what the timer is doing", "scene", "rest"});
    parser.addOption({"live", "let the clock run, one tick a second"});
    parser.process(app);

    const QString lang = parser.value("lang");
    qmlRegisterType<ScreenRig>("Orlisk.TimerScreenTest", 1, 0, "ScreenRig");
    qmlRegisterUncreatableType<FinishSoundProbe>("Orlisk.TimerScreenTest", 1, 0, "FinishSoundProbe",
                                                 "made by ScreenRig");

    QQmlApplicationEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    engine.setInitialProperties({
        {"lang", lang == "ar" ? 1 : lang == "fr" ? 2 : 0},
        {"dark", parser.value("theme") == "dark"},
        {"scene", parser.value("scene")},
        {"live", parser.isSet("live")},
    });
    engine.load(QUrl("qrc:/timerscreen/Preview.qml"));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
