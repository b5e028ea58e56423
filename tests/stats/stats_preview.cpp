// A window with the stats page and both states of the daily goal card on a seeded week, for looking at
// them: stats_preview [--lang en|fr|ar] [--theme light|dark] [--empty] [--shot file.png]
// With --shot it saves a picture of the window once it has settled and quits.

#include "Records.h"
#include "PreferenceStore.h"
#include "SessionLog.h"
#include "SettingsController.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)

namespace {

const QDate today(2026, 3, 4); // a Wednesday

// A store in `dir` holding `records` and settings in `lang`.
std::unique_ptr<PreferenceStore> seededStore(const QTemporaryDir &dir, const QString &name,
                                             const QList<SessionRecord> &records, AppLang lang)
{
    auto store = std::make_unique<PreferenceStore>(dir.filePath(name));
    QFuture<void> opened = store->open();
    while (!opened.isFinished())
        QCoreApplication::processEvents();
    store->setString(SessionLog::storeKey, QString::fromUtf8(sessionRecordsToJson(records)));
    store->setString(QStringLiteral("settings"), QString::fromUtf8(AppSettings::defaults().copyWith({.lang = lang}).toJson()));
    return store;
}

// Work sessions of `minutes` each, one an hour from 09:00, with a short break after each.
void addDay(QList<SessionRecord> &records, QDate day, const QList<int> &minutes)
{
    LocalTime start = localAt(day, QTime(9, 0));
    for (int m : minutes) {
        const LocalTime end = start.addSeconds(m * 60);
        records.append(makeRecord(start, end));
        records.append(makeRecord(end, end.addSeconds(600), SessionType::shortBreak));
        start = start.addSeconds(qMax(m, 50) * 60 + 600);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"lang", "en, fr or ar", "lang", "en"});
    parser.addOption({"theme", "light or dark", "theme", "light"});
    parser.addOption({"empty", "start the stats page from an empty log"});
    parser.addOption({"shot", "save a picture of the window here and quit", "file"});
    parser.process(app);
    const QString code = parser.value("lang");
    const AppLang lang = code == "ar" ? AppLang::ar : code == "fr" ? AppLang::fr : AppLang::en;

    // A realistic week: today 2.5 h so far, a free Saturday, a long Monday; older weeks behind it.
    QList<SessionRecord> week;
    for (int n = 30; n >= 7; --n) {
        if (today.addDays(-n).dayOfWeek() < 6)
            addDay(week, today.addDays(-n), {50, 50, 50, 25});
    }
    addDay(week, today.addDays(-6), {50, 50, 50});
    addDay(week, today.addDays(-5), {50, 50, 50, 50, 50, 25});
    addDay(week, today.addDays(-3), {25});
    addDay(week, today.addDays(-2), {50, 50, 50, 50, 50, 50});
    addDay(week, today.addDays(-1), {50, 50, 50, 50, 25});
    addDay(week, today, {50, 50, 50});
    QList<SessionRecord> goalDay;
    addDay(goalDay, today, {60, 60, 60, 60, 60, 60, 60, 60});

    QTemporaryDir dir;
    auto weekStore = seededStore(dir, "week.json", parser.isSet("empty") ? QList<SessionRecord>{} : week, lang);
    auto goalStore = seededStore(dir, "goal.json", goalDay, lang);
    FakeClock clock(localAt(today, QTime(17, 30)));
    SettingsController weekSettings(*weekStore, nullptr, nullptr);
    SettingsController goalSettings(*goalStore, nullptr, nullptr);
    SessionLog weekLog(*weekStore, clock);
    SessionLog goalLog(*goalStore, clock);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({
        {"weekLog", QVariant::fromValue(&weekLog)},
        {"goalLog", QVariant::fromValue(&goalLog)},
        {"weekSettings", QVariant::fromValue(&weekSettings)},
        {"goalSettings", QVariant::fromValue(&goalSettings)},
        {"dark", parser.value("theme") == "dark"},
    });
    engine.load(QUrl(QStringLiteral("qrc:/preview/StatsPreview.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (parser.isSet("shot")) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        const QString file = parser.value("shot");
        QTimer::singleShot(800, &app, [window, file] {
            const bool saved = window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
