// Shows the settings screen in a window, on a fresh store seeded from the command line:
//   settings_screen_preview [--lang en|fr|ar] [--theme system|light|dark] [--sound-off] [--bottom] [--dialog]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

// Refers to each statically linked QML module's plugin so that the linker keeps it; without this
// its import could fail when the page loads.
Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_AboutPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsScreenPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TestSupportPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("en, fr or ar"), QStringLiteral("code"),
                                  QStringLiteral("en"));
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("system, light or dark"),
                                   QStringLiteral("mode"), QStringLiteral("light"));
    const QCommandLineOption soundOff(QStringLiteral("sound-off"), QStringLiteral("Sound alerts off."));
    const QCommandLineOption bottom(QStringLiteral("bottom"), QStringLiteral("Scroll to the end of the page."));
    const QCommandLineOption dialog(QStringLiteral("dialog"), QStringLiteral("Open the explanation dialog."));
    parser.addOptions({lang, theme, soundOff, bottom, dialog});
    // Ends the program itself on --help or an unknown option, so the lines below see parsed
    // options.
    parser.process(app);

    // A partial record: fields not named here are absent from the text. Run without options it
    // starts {"lang":"en","themeMode":"light","soundEnabled":true. One arg() call fills the three
    // places together, so a % in one value is not expanded again.
    const QString stored = QStringLiteral(R"({"lang":"%1","themeMode":"%2","soundEnabled":%3,"soundVolume":0.7,)"
                                          R"("alarmTone":1,"awarenessChimeMinutes":30})")
                               .arg(parser.value(lang), parser.value(theme),
                                    parser.isSet(soundOff) ? QStringLiteral("false") : QStringLiteral("true"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Set before load(), because initial properties apply to root objects created afterwards.
    engine.setInitialProperties({{QStringLiteral("storedSettings"), stored},
                                 {QStringLiteral("scrollToBottom"), parser.isSet(bottom)},
                                 {QStringLiteral("openExplanation"), parser.isSet(dialog)}});
    engine.load(QUrl(QStringLiteral("qrc:/preview/SettingsScreenPreview.qml")));
    // A failed load leaves no root object and does not stop the program, so without this check it
    // would sit in the event loop with no window.
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
