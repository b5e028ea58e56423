#include "InterfaceLanguage.h"
#include "ItemSearch.h"
#include "ManualDayTimer.h"
#include "PreferenceStore.h"
#include "Records.h"
#include "SessionLog.h"
#include "SettingsController.h"

#include <QAccessible>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)

// The history part of the stats page in a window: the map's cells, its keys, a day's list opened from the map
// and from the week chart, and a deletion undone from the snack bar.

namespace {

const QDate today(2026, 3, 4); // a Wednesday

QList<QQuickItem *> allNamed(QQuickItem *under, QLatin1String name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << allNamed(child, name);
    }
    return found;
}

QString accessibleName(QQuickItem *item)
{
    // What a screen reader is told.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// The tooltip on show under `root`, or null.
QObject *shownToolTip(QObject *root)
{
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *object : all) {
        if (object->inherits("QQuickToolTip") && object->property("visible").toBool())
            return object;
    }
    return nullptr;
}

// The contrast of two colours as a reader sees it: from 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // By value: std::minmax of two values gives references to them.
    const auto [dim, bright] = std::minmax({luminance(a), luminance(b)});
    return (bright + 0.05) / (dim + 0.05);
}

// Clicks the middle of `item` as laid out: items are placed when the window polishes them, so a point taken
// before may be another item's.
void click(QQuickWindow &window, QQuickItem *item)
{
    QVERIFY(QQuickTest::qWaitForPolish(&window));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

struct Page
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    FakeClock clock{localAt(today, QTime(17, 30))};
    ManualDayTimer dayTimer;
    std::unique_ptr<SettingsController> controller;
    std::unique_ptr<SessionLog> log;
    QQmlEngine engine;
    std::unique_ptr<InterfaceLanguage> language;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> stats;

    Page(const QList<SessionRecord> &records, AppLang lang)
    {
        QFuture<void> opened = store.open();
        QTRY_VERIFY(opened.isFinished());
        store.setString(SessionLog::storeKey, QString::fromUtf8(sessionRecordsToJson(records)));
        saveSettings(store, AppSettings::defaults().copyWith({.dailyGoalHours = 2, .lang = lang}));
        controller = std::make_unique<SettingsController>(store, nullptr, nullptr);
        log = std::make_unique<SessionLog>(store, clock, &dayTimer);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        language = std::make_unique<InterfaceLanguage>(controller.get(), &engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Orlisk/Stats/StatsScreen.qml")));
        QObject *object = component.createWithInitialProperties(
            {{"sessionLog", QVariant::fromValue(log.get())}, {"controller", QVariant::fromValue(controller.get())}});
        if (!object)
            qWarning().noquote() << component.errorString();
        stats.reset(qobject_cast<QQuickItem *>(object));
        if (!stats)
            return;
        window.resize(900, 1500); // tall enough for the whole page without scrolling
        stats->setParentItem(window.contentItem());
        stats->setSize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The page laid out as it is drawn (see click()).
    [[nodiscard]] bool settled() const { return QQuickTest::qWaitForPolish(&window); }

    [[nodiscard]] QList<QQuickItem *> cells() const { return allNamed(stats.get(), QLatin1String("historyCell")); }
    [[nodiscard]] QStringList daySessionTexts() const
    {
        QStringList texts;
        for (QQuickItem *item : allNamed(stats.get(), QLatin1String("daySessionText"))) {
            if (item->isVisible())
                texts << item->property("text").toString();
        }
        return texts;
    }
    [[nodiscard]] QQuickItem *map() const { return findItem(stats.get(), QLatin1String("historyMap")); }
};

QList<SessionRecord> seeded()
{
    auto work = [](QDate day, QTime start, int minutes) {
        const LocalTime from = localAt(day, start);
        return makeRecord(from, from.addSeconds(minutes * 60));
    };
    return {work(today.addDays(-2), QTime(9, 0), 150), work(today.addDays(-1), QTime(23, 50), 50),
            work(today, QTime(8, 0), 40), work(today, QTime(10, 0), 20)};
}

} // namespace

class HistoryScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndKeys_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("todayName");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("streak");
        QTest::newRow("English, weeks from Monday")
            << int(AppLang::en) << "Wed 4 Mar · 1.0h · 2 sessions" << "Mon 8 Dec · 0.0h · 0 sessions"
            << "Streak: 3 days · best 3";
        QTest::newRow("French") << int(AppLang::fr) << "mer. 4 mars · 1.0 h · 2 sessions"
                                << "lun. 8 déc. · 0.0 h · 0 sessions" << "Série : 3 jours · record 3";
        QTest::newRow("Arabic, weeks from Saturday, still left to right")
            << int(AppLang::ar) << "الأربعاء 4 مارس · 1.0 س · جلستان" << "السبت 6 ديسمبر · 0.0 س · 0 جلسة"
            << "أيام متتالية: 3 أيام · الأفضل 3";
    }
    void cellsAndKeys()
    {
        QFETCH(int, lang);
        QFETCH(QString, todayName);
        QFETCH(QString, firstName);
        QFETCH(QString, streak);
        Page page(seeded(), AppLang(lang));
        QVERIFY(page.stats);
        const QList<QQuickItem *> cells = page.cells();
        QCOMPARE(cells.size(), 13 * 7);
        QCOMPARE(accessibleName(cells.first()), firstName);
        QQuickItem *todayCell = nullptr;
        for (QQuickItem *cell : cells) {
            if (accessibleName(cell) == todayName)
                todayCell = cell;
        }
        QVERIFY2(todayCell, qPrintable(todayName));
        // Time runs left to right in every language: the first week at the left, today in the last column.
        QVERIFY(cells.first()->mapToScene({0, 0}).x() < todayCell->mapToScene({0, 0}).x());
        QCOMPARE(findItem(page.stats.get(), QLatin1String("streakLine"))->property("text").toString(), streak);

        // The keys move the focused day: a week back, a day up, then Enter opens it.
        QQuickItem *map = page.map();
        map->forceActiveFocus();
        QVERIFY(map->hasActiveFocus());
        const int todayIndex = map->property("focusedIndex").toInt();
        QCOMPARE(accessibleName(cells[todayIndex]), todayName);
        QTest::keyClick(&page.window, Qt::Key_Right); // no day after today
        QCOMPARE(map->property("focusedIndex").toInt(), todayIndex);
        QTest::keyClick(&page.window, Qt::Key_Left);
        QTest::keyClick(&page.window, Qt::Key_Up);
        QCOMPARE(map->property("focusedIndex").toInt(), todayIndex - 8);
        QTest::keyClick(&page.window, Qt::Key_Right);
        QTest::keyClick(&page.window, Qt::Key_Down);
        QCOMPARE(map->property("focusedIndex").toInt(), todayIndex);
        QTest::keyClick(&page.window, Qt::Key_Up); // yesterday, across midnight
        QTest::keyClick(&page.window, Qt::Key_Return);
        QTRY_COMPARE(page.daySessionTexts().size(), 1);
        QVERIFY(page.daySessionTexts().first().startsWith(QStringLiteral("23:50–00:40 · ")));
    }

    void weekChartBarOpensItsDay()
    {
        Page page(seeded(), AppLang::en);
        QVERIFY(page.stats);
        const QList<QQuickItem *> bars = allNamed(page.stats.get(), QLatin1String("bar"));
        QCOMPARE(bars.size(), 7);
        click(page.window, bars[6]->parentItem()); // today's column
        QTRY_COMPARE(page.daySessionTexts(), QStringList({"08:00–08:40 · 40 min", "10:00–10:20 · 20 min"}));
        QCOMPARE(findItem(page.stats.get(), QLatin1String("dayListTitle"))->property("text").toString(),
                 QStringLiteral("Wed 4 Mar"));
        click(page.window, bars[5]->parentItem()); // yesterday's
        QTRY_COMPARE(page.daySessionTexts(), QStringList({"23:50–00:40 · 50 min"}));
        // A cell of the map opens its day too.
        const QList<QQuickItem *> cells = page.cells();
        for (QQuickItem *cell : cells) {
            if (accessibleName(cell).startsWith(QStringLiteral("Mon 2 Mar")))
                click(page.window, cell);
        }
        QTRY_COMPARE(page.daySessionTexts(), QStringList({"09:00–11:30 · 150 min"}));
    }

    // The map's tooltip tells the day under the pointer, or the focused day while the map has the focus.
    void mapToolTipTellsTheDay()
    {
        Page page(seeded(), AppLang::en);
        QVERIFY(page.stats);
        QQuickItem *monday = nullptr;
        for (QQuickItem *cell : page.cells()) {
            if (accessibleName(cell).startsWith(QStringLiteral("Mon 2 Mar")))
                monday = cell;
        }
        QVERIFY(monday);
        QVERIFY(page.settled());
        QVERIFY(!shownToolTip(page.stats.get()));
        QTest::mouseMove(&page.window, monday->mapToScene({monday->width() / 2, monday->height() / 2}).toPoint());
        QTRY_VERIFY(shownToolTip(page.stats.get()));
        QCOMPARE(shownToolTip(page.stats.get())->property("text").toString(), accessibleName(monday));
        QTest::mouseMove(&page.window, QPoint(2, 2)); // off the map
        QTRY_VERIFY(!shownToolTip(page.stats.get()));

        QQuickItem *map = page.map();
        map->forceActiveFocus(Qt::TabFocusReason);
        const QString todayText = accessibleName(page.cells().at(map->property("focusedIndex").toInt()));
        QTRY_VERIFY(shownToolTip(page.stats.get()));
        QCOMPARE(shownToolTip(page.stats.get())->property("text").toString(), todayText);
        QTest::keyClick(&page.window, Qt::Key_Up);
        QTRY_COMPARE(shownToolTip(page.stats.get())->property("text").toString(),
                     accessibleName(page.cells().at(map->property("focusedIndex").toInt())));
        QVERIFY(shownToolTip(page.stats.get())->property("text").toString() != todayText);

        // Focus from a click tells no day of its own: once the pointer leaves, no tooltip stays.
        map->setFocus(false);
        QTRY_VERIFY(!shownToolTip(page.stats.get()));
        click(page.window, monday);
        QTRY_VERIFY(map->hasActiveFocus());
        QTest::mouseMove(&page.window, QPoint(2, 2));
        QTRY_VERIFY(!shownToolTip(page.stats.get()));
        QTest::qWait(400); // longer than the pointer's delay: nothing comes back
        QVERIFY(!shownToolTip(page.stats.get()));
        // A key in the map tells the focused day again.
        QTest::keyClick(&page.window, Qt::Key_Down);
        QTRY_VERIFY(shownToolTip(page.stats.get()));
    }

    // The save dialog is made when "Export…" is first pressed, not with the page, and opens in the documents
    // folder under a name with the day's date.
    void exportOpensTheSaveDialog()
    {
        Page page(seeded(), AppLang::en);
        QVERIFY(page.stats);
        const auto dialogs = [&] {
            QList<QObject *> found;
            for (QObject *object : page.stats->findChildren<QObject *>()) {
                if (object->inherits("QQuickFileDialog"))
                    found << object;
            }
            return found;
        };
        // The dialog library is loaded with the dialog (no test before this one opens it).
        const auto dialogLibraryLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6QuickDialogs2");
        };
        QVERIFY(dialogs().isEmpty());
        QVERIFY(!dialogLibraryLoaded());
        click(page.window, findItem(page.stats.get(), QLatin1String("exportButton")));
        QTRY_COMPARE(dialogs().size(), 1);
        QObject *dialog = dialogs().constFirst();
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(dialogLibraryLoaded());
        QCOMPARE(dialog->property("selectedFile").toUrl().fileName(),
                 QStringLiteral("focus-sessions-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // What one opening chose is not kept for the next: it opens in the documents folder again, under the
        // suggested name, and never hands back a file in a folder it does not show.
        const QUrl folder = dialog->property("currentFolder").toUrl();
        const QUrl suggested = dialog->property("selectedFile").toUrl();
        QTemporaryDir elsewhere;
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(elsewhere.path()));
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("old.csv"))));
        click(page.window, findItem(page.stats.get(), QLatin1String("exportButton")));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("currentFolder").toUrl(), folder);
        QCOMPARE(dialog->property("selectedFile").toUrl(), suggested);
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The snack bar's action as drawn: its label stands out of the bar in both themes.
    void snackBarActionIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light theme") << false;
        QTest::newRow("dark theme") << true;
    }
    void snackBarActionIsReadable()
    {
        QFETCH(bool, dark);
        Page page(seeded(), AppLang::en);
        QVERIFY(page.stats);
        // The theme, and the control library's colours following it as the program's window has them.
        QQmlComponent themed(&page.engine);
        themed.setData(R"(
            import QtQuick
            import QtQuick.Controls.Material
            import Orlisk.Ui
            QtObject {
                required property QtObject window
                readonly property QtObject theme: Theme
                property Binding materialTheme: Binding {
                    target: window.Material; property: "theme"; value: Theme.dark ? Material.Dark : Material.Light
                }
                property Binding materialForeground: Binding {
                    target: window.Material; property: "foreground"; value: Theme.text
                }
            })", QUrl());
        std::unique_ptr<QObject> reach(themed.createWithInitialProperties({{"window", QVariant::fromValue(&page.window)}}));
        QVERIFY2(reach, qPrintable(themed.errorString()));
        auto *theme = reach->property("theme").value<QObject *>();
        QVERIFY(theme);
        theme->setProperty("dark", dark);
        QQuickItem *snack = findItem(page.stats.get(), QLatin1String("historySnackBar"));
        QVERIFY(QMetaObject::invokeMethod(snack, "show", Q_ARG(QVariant, QStringLiteral("Session deleted")),
                                          Q_ARG(QVariant, QStringLiteral("Undo")), Q_ARG(QVariant, 10000)));
        QQuickItem *box = findItem(snack, QLatin1String("historySnackBox"));
        QQuickItem *undo = findItem(snack, QLatin1String("historySnackAction"));
        QTRY_COMPARE(box->opacity(), 1.0);
        QVERIFY(undo->isVisible());
        QVERIFY(page.settled());

        const QImage shot = page.window.grabWindow();
        const qreal ratio = page.window.effectiveDevicePixelRatio();
        const QColor barColour = box->property("color").value<QColor>();
        const QPointF barInside = box->mapToScene(QPointF(4, box->height() / 2));
        QCOMPARE(shot.pixelColor((barInside * ratio).toPoint()).name(), barColour.name());
        const QRect drawn = QRectF(undo->mapToScene(QPointF(0, 0)) * ratio, undo->size() * ratio).toRect();
        double best = 1;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                best = std::max(best, contrast(shot.pixelColor(x, y), barColour));
        }
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("the action's label stands %1:1 from the bar").arg(best, 0, 'f', 2)));
    }

    void deleteThenUndo()
    {
        Page page(seeded(), AppLang::en);
        QVERIFY(page.stats);
        const QString before = page.store.getString(SessionLog::storeKey).value_or(QString());
        QQuickItem *todayCard = findItem(page.stats.get(), QLatin1String("todayCard"));
        QCOMPARE(todayCard->property("value").toString(), QStringLiteral("1.0h"));
        page.map()->forceActiveFocus();
        QTest::keyClick(&page.window, Qt::Key_Return); // today
        QTRY_COMPARE(page.daySessionTexts().size(), 2);

        QList<QQuickItem *> deletes = allNamed(page.stats.get(), QLatin1String("daySessionDelete"));
        QCOMPARE(deletes.size(), 2);
        click(page.window, deletes[0]); // 08:00, 40 minutes
        QCOMPARE(page.log->recordCount(), 3);
        QTRY_COMPARE(page.daySessionTexts(), QStringList({"10:00–10:20 · 20 min"}));
        QCOMPARE(todayCard->property("value").toString(), QStringLiteral("0.3h"));
        QQuickItem *snack = findItem(page.stats.get(), QLatin1String("historySnackBar"));
        QTRY_COMPARE(snack->property("text").toString(), QStringLiteral("Session deleted"));
        QQuickItem *undo = findItem(snack, QLatin1String("historySnackAction"));
        QTRY_VERIFY(undo->isVisible() && undo->opacity() > 0);
        QTest::qWait(200); // the bar's fade-in
        click(page.window, undo);
        QCOMPARE(page.log->recordCount(), 4);
        QTRY_COMPARE(page.daySessionTexts().size(), 2);
        QCOMPARE(todayCard->property("value").toString(), QStringLiteral("1.0h"));
        QTRY_COMPARE(snack->property("text").toString(), QStringLiteral("Session restored"));
        QCOMPARE(page.store.getString(SessionLog::storeKey).value_or(QString()), before);
    }
};

QTEST_MAIN(HistoryScreenTest)

#include "tst_historyscreen.moc"
