/*
 * Checks the history figures, the history model and the file export, from pure calculations up to
 * files on the disk. The calculation tests hand records straight to the history functions, while
 * the model and export tests seed a temporary store through Fixture and run a real SessionLog over
 * it under a clock set by hand. Results that arrive later are awaited with signal spies or by
 * polling, so an event loop has to be available. Written CSV files are read back by Python's csv
 * module, which makes python3 a requirement of those tests. The main function fixes the time zone
 * before any test runs, and the expected offsets and day totals depend on it.
 */
#include "HistoryExport.h"
#include "HistoryFigures.h"
#include "HistoryModel.h"
#include "InterfaceLanguage.h"
#include "PreferenceStore.h"
#include "Records.h"
#include "SessionExport.h"
#include "SessionLog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <unistd.h>

// The times of these tests are read in Europe/Paris (set before anything reads the zone), so that the days
// when the clocks change are reached whatever the machine's zone.

namespace {

// Expected figures of one day: date, minutes, sessions, level.
using DayFigures = QList<std::tuple<QDate, qint64, int, int>>;

const QDate today(2026, 3, 4); // a Wednesday

// The end is reached with LocalTime::addSeconds. Records that span a change of the clocks are
// built with realMinutes instead, which counts on the epoch.
SessionRecord workOf(QDate day, QTime start, int minutes, SessionType type = SessionType::work, bool completed = true)
{
    const LocalTime from = localAt(day, start);
    return makeRecord(from, from.addSeconds(qint64(minutes) * 60), type, completed);
}

// A record from a local start over `minutes` of real time (which crosses a change of the clocks as it is).
SessionRecord realMinutes(QDate day, QTime start, int minutes)
{
    // The end is computed on the epoch scale, at 60,000,000 microseconds a minute, and then turned
    // back into local time. In spring, 60 minutes from 01:30 therefore end at 03:30 on the clock.
    const LocalTime from = localAt(day, start);
    return makeRecord(from, LocalTime::fromEpochMicros(from.epochMicros() + qint64(minutes) * 60'000'000));
}

// The pointer leads into the map's own list, so it must not outlive the map. A date outside the
// map gives null, and the callers that dereference the result directly count on the date being
// shown.
const history::Day *dayOf(const history::Map &map, QDate date)
{
    for (const history::Day &day : map.days) {
        if (day.date == date)
            return &day;
    }
    return nullptr;
}

// Member order matters here: the store needs the folder, and the log needs the store and the
// clock. Destruction runs the other way, so the log goes first and the folder last.
struct Fixture
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    FakeClock clock{localAt(today, QTime(18, 0))};
    std::unique_ptr<SessionLog> log;

    // Takes the stored text as it is, so a test can also seed entries that are not readable
    // records. The text is written once the store is open and before the log is made, so the log
    // starts over a store that already holds it.
    explicit Fixture(const QString &stored)
    {
        QFuture<void> opened = store.open();
        QTRY_VERIFY(opened.isFinished());
        store.setString(SessionLog::storeKey, stored);
        log = std::make_unique<SessionLog>(store, clock);
    }
    explicit Fixture(const QList<SessionRecord> &records)
        : Fixture(QString::fromUtf8(sessionRecordsToJson(records)))
    {
    }
    // Reads through the open store, not from the file. A missing key gives an empty string.
    [[nodiscard]] QString stored() const { return store.getString(SessionLog::storeKey).value_or(QString()); }
};

// Python's csv module reading a file: its rows as JSON arrays of strings.
QList<QStringList> readWithPython(const QString &path)
{
    // With newline='' Python leaves line breaks inside quoted fields untouched, and strict=True
    // turns malformed CSV into an error instead of a best guess. The rows travel back as JSON, so
    // commas, quotes and line breaks in a field survive the pipe.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  path});
    // A missing python3, a run over 20 seconds or a CSV error gives an empty list, with the reason
    // in the log. Callers compare the number of rows before indexing, so they stop there.
    if (!python.waitForFinished(20000) || python.exitCode() != 0) {
        qWarning() << "python3:" << python.readAllStandardError();
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// Exports and waits for the outcome.
std::pair<bool, QString> exportAndWait(SessionLog &log, const QString &path, int filter)
{
    // The spy is connected before the export starts, and its count is looked at before waiting. An
    // outcome emitted inside exportTo is thus found at once instead of being waited for in vain.
    // No signal within 10 seconds counts as a failure with its own text.
    HistoryExport exporter;
    exporter.setSessionLog(&log);
    QSignalSpy finished(&exporter, &HistoryExport::finished);
    exporter.exportTo(QUrl::fromLocalFile(path), filter);
    if (finished.isEmpty() && !finished.wait(10000))
        return {false, QStringLiteral("<no outcome>")};
    return {finished[0][0].toBool(), finished[0][1].toString()};
}

// Records of a written export fixture: a break, an uncompleted record, microseconds, a session across
// midnight and one across the spring change of the clocks (01:30 +01:00 to 03:30 +02:00: one hour).
QList<SessionRecord> fixtureRecords()
{
    // The order is part of the expectation: csvFixture compares the output with a stored file and
    // looks at rows 3 and 6 by number. The last record ends at 08:59:59.999999, one microsecond
    // short of an hour, so rounding up anywhere would show.
    return {
        makeRecord(localAt(QDate(2026, 3, 2), QTime(13, 30), 250), localAt(QDate(2026, 3, 2), QTime(14, 20, 0, 500))),
        workOf(QDate(2026, 3, 2), QTime(14, 20), 5, SessionType::shortBreak),
        workOf(QDate(2026, 3, 3), QTime(23, 50), 50),
        workOf(QDate(2026, 3, 4), QTime(9, 0), 25, SessionType::work, false),
        workOf(QDate(2026, 3, 4), QTime(10, 0), 15, SessionType::longBreak),
        realMinutes(QDate(2026, 3, 29), QTime(1, 30), 60),
        makeRecord(localAt(QDate(2026, 7, 1), QTime(8, 0)), localAt(QDate(2026, 7, 1), QTime(8, 59, 59, 999), 999)),
    };
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
// which fills its table. A new test needs a declaration here to be run.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void streaks_data();
    void streaks();
    void mapShape();
    void daySessionsAcrossMidnight();
    void deleteAndUndo();
    void largeLogOnWorker();
    void followsTheDate();
    void csvFixture();
    void csvFieldsReadBack();
    void jsonIsStoredArray();
    void exportFailures_data();
    void exportFailures();
};

// Minutes and goal are both in minutes. With a goal of 120 the steps lie at 30, 60 and 120, and
// the rows take 29 and 30 as well as 119 and 120 to pin down that reaching a step counts as being
// on it.
void HistoryTest::levels_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<qint64>("goal");
    QTest::addColumn<int>("level");
    QTest::newRow("no session") << qint64(0) << 0 << qint64(120) << 0;
    // The number of sessions separates level 0 from level 1: work shorter than a minute still
    // marks the day.
    QTest::newRow("a session of no whole minute") << qint64(0) << 1 << qint64(120) << 1;
    QTest::newRow("just below a quarter") << qint64(29) << 1 << qint64(120) << 1;
    QTest::newRow("a quarter") << qint64(30) << 2 << qint64(120) << 2;
    QTest::newRow("half") << qint64(60) << 2 << qint64(120) << 3;
    QTest::newRow("one below the goal") << qint64(119) << 3 << qint64(120) << 3;
    QTest::newRow("the goal") << qint64(120) << 3 << qint64(120) << 4;
    QTest::newRow("over the goal") << qint64(900) << 9 << qint64(120) << 4;
    // A goal of zero must not end in a division by zero; a single minute of work already gives the
    // full level.
    QTest::newRow("no goal") << qint64(1) << 1 << qint64(0) << 4;
}

void HistoryTest::levels()
{
    QFETCH(qint64, minutes);
    QFETCH(int, sessions);
    QFETCH(qint64, goal);
    QFETCH(int, level);
    QCOMPARE(history::levelFor(minutes, sessions, goal), level);
}

// Each row gives the records, the day taken as today, the figures of a few days and the two
// streaks. A session belongs wholly to the day it starts on, breaks and uncompleted records count
// for nothing, and a day needs just one counted session to carry a streak.
void HistoryTest::streaks_data()
{
    QTest::addColumn<QList<SessionRecord>>("records");
    QTest::addColumn<QDate>("today");
    // Expected figures of some days: date, minutes, sessions, level (goal 2 h).
    QTest::addColumn<DayFigures>("expected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("best");

    // February 2026 has 28 days, so these nine days run right up to the gap on 1 March and make
    // the best streak of 9. The work on 2, 3 and 4 March then makes the current streak of 3.
    QList<SessionRecord> week;
    for (int d = 20; d <= 28; ++d) // nine days in a row, 20 minutes each
        week << workOf(QDate(2026, 2, d), QTime(9, 0), 20);
    // 1 March: a gap, only a break and an uncompleted record.
    week << workOf(QDate(2026, 3, 1), QTime(9, 0), 60, SessionType::shortBreak)
         << workOf(QDate(2026, 3, 1), QTime(10, 0), 90, SessionType::work, false)
         << workOf(QDate(2026, 3, 2), QTime(8, 0), 120)
         << workOf(QDate(2026, 3, 3), QTime(23, 50), 50) // ends on the 4th, counts on the 3rd
         << workOf(QDate(2026, 3, 4), QTime(9, 0), 25) << workOf(QDate(2026, 3, 4), QTime(10, 0), 25);
    QTest::newRow("a gap, midnight, a break, uncompleted")
        << week << today
        << DayFigures{{QDate(2026, 2, 28), 20, 1, 1}, {QDate(2026, 3, 1), 0, 0, 0},
                                                     {QDate(2026, 3, 2), 120, 1, 4}, {QDate(2026, 3, 3), 50, 1, 2},
                                                     {QDate(2026, 3, 4), 50, 2, 2}}
        << 3 << 9;

    // Leaves out the last two records, both of 4 March. A today without work does not break the
    // streak yet, so 2 and 3 March still count as 2.
    QList<SessionRecord> nothingToday = week.mid(0, week.size() - 2);
    QTest::newRow("today without work keeps yesterday's streak")
        << nothingToday << today
        << DayFigures{{QDate(2026, 3, 4), 0, 0, 0}} << 2 << 9;
    // Seen from 5 March, yesterday is empty as well, so the current streak falls to 0 while the
    // best stays 9.
    QTest::newRow("two days without work end it")
        << nothingToday << today.addDays(1)
        << DayFigures{{QDate(2026, 3, 3), 50, 1, 2}} << 0 << 9;

    // Spring, 29 March 2026: 02:00 is 03:00. Autumn, 26 October 2025: 03:00 is 02:00 again.
    QTest::newRow("the spring change of the clocks")
        << QList<SessionRecord>{realMinutes(QDate(2026, 3, 28), QTime(23, 30), 60),
                                realMinutes(QDate(2026, 3, 29), QTime(1, 30), 60),
                                workOf(QDate(2026, 3, 29), QTime(23, 0), 30)}
        << QDate(2026, 3, 30)
        << DayFigures{{QDate(2026, 3, 28), 60, 1, 3}, {QDate(2026, 3, 29), 90, 2, 3},
                                                     {QDate(2026, 3, 30), 0, 0, 0}}
        << 2 << 2;
    // The session from 01:45 runs 90 real minutes and ends at 02:15 after the clocks go back.
    // Clock readings alone would give 30 minutes and level 2, where 90 minutes of a 120 minute
    // goal give level 3.
    QTest::newRow("the autumn change of the clocks")
        << QList<SessionRecord>{realMinutes(QDate(2025, 10, 25), QTime(23, 0), 180),
                                realMinutes(QDate(2025, 10, 26), QTime(1, 45), 90),
                                realMinutes(QDate(2025, 10, 27), QTime(0, 0), 30)}
        << QDate(2025, 10, 27)
        << DayFigures{{QDate(2025, 10, 25), 180, 1, 4}, {QDate(2025, 10, 26), 90, 1, 3},
                                                     {QDate(2025, 10, 27), 30, 1, 2}}
        << 3 << 3;
}

void HistoryTest::streaks()
{
    QFETCH(QList<SessionRecord>, records);
    // This local hides the file's constant of the same name, as some rows look at the records from
    // another day.
    QFETCH(QDate, today);
    QFETCH(DayFigures, expected);
    QFETCH(int, current);
    QFETCH(int, best);

    // Weeks start on Monday and the goal is 120 minutes, the 2 hours the expected levels are
    // worked out for.
    const history::Map map = history::computeMap(records, today, 1, 120);
    for (const auto &[date, minutes, sessions, level] : expected) {
        const history::Day *day = dayOf(map, date);
        QVERIFY2(day, qPrintable(date.toString(Qt::ISODate)));
        QCOMPARE(day->minutes, minutes);
        QCOMPARE(day->sessions, sessions);
        QCOMPARE(day->level, level);
        QCOMPARE(day->today, date == today);
    }
    QCOMPARE(map.currentStreak, current);
    QCOMPARE(map.bestStreak, best);
}

// The map is made of whole weeks and ends with the week that holds today. For Wednesday 4 March
// with weeks from Monday, it runs from 8 December to 8 March, which is 91 days with the last four
// in the future.
void HistoryTest::mapShape()
{
    // Weeks from Monday and from Saturday; a Sunday as today makes the first day 90 days back, older than
    // the log keeps: no data, even where a record of that day is still stored.
    struct Case
    {
        QDate today;
        // Numbered as QDate::dayOfWeek does, 1 for Monday and 6 for Saturday, since it is compared
        // with that value below.
        int weekStart;
        QDate first;
        int future;
        int noData;
    };
    const QList<Case> cases = {
        {QDate(2026, 3, 4), 1, QDate(2025, 12, 8), 4, 0},  // Wednesday, weeks from Monday
        {QDate(2026, 3, 4), 6, QDate(2025, 12, 6), 2, 0},  // Wednesday, weeks from Saturday
        {QDate(2026, 3, 8), 1, QDate(2025, 12, 8), 0, 1},  // Sunday, weeks from Monday
        {QDate(2026, 3, 6), 6, QDate(2025, 12, 6), 0, 1},  // Friday, weeks from Saturday
        {QDate(2026, 3, 7), 6, QDate(2026, 3, 7).addDays(-84), 6, 0}, // Saturday, weeks from Saturday
    };
    for (const Case &c : cases) {
        const QList<SessionRecord> records = {workOf(c.today.addDays(-90), QTime(20, 0), 60),
                                              workOf(c.today.addDays(-89), QTime(20, 0), 60)};
        const history::Map map = history::computeMap(records, c.today, c.weekStart, 120);
        QCOMPARE(map.days.size(), history::mapWeeks * 7);
        QCOMPARE(map.days.first().date, c.first);
        QCOMPARE(map.days.first().date.dayOfWeek(), c.weekStart);
        // The flags are booleans, so adding them up counts the days that carry them.
        int future = 0, noData = 0;
        for (const history::Day &day : map.days) {
            future += day.future;
            noData += day.noData;
            if (day.noData)
                QCOMPARE(day.level, 0);
        }
        QCOMPARE(future, c.future);
        QCOMPARE(noData, c.noData);
        // Future days fill only the end of the map, so today sits just before them. With four of
        // them in 91 cells, today has index 86.
        QCOMPARE(map.days[history::mapWeeks * 7 - 1 - c.future].date, c.today);
        // Only the two cases without future days reach 89 days back. In the others the map starts
        // 84 to 88 days before today, the lookup gives null and there is nothing to compare.
        const history::Day *oldestKept = dayOf(map, c.today.addDays(-89));
        if (oldestKept)
            QCOMPARE(oldestKept->minutes, 60);
        // The record 90 days back still makes a streak day of the log, ended long ago.
        QCOMPARE(map.bestStreak, 2);
    }
}

// The records are seeded out of time order on purpose of the index check: the list comes sorted by
// start, while each entry keeps its record's position in the log.
void HistoryTest::daySessionsAcrossMidnight()
{
    Fixture f(QList<SessionRecord>{workOf(QDate(2026, 3, 3), QTime(8, 0), 30),
                                   workOf(QDate(2026, 3, 3), QTime(23, 50), 50),
                                   workOf(QDate(2026, 3, 3), QTime(12, 0), 25, SessionType::shortBreak),
                                   workOf(QDate(2026, 3, 4), QTime(0, 45), 25),
                                   workOf(QDate(2026, 3, 3), QTime(7, 0), 45)});
    // The expected texts below are English, so the language has to be set before the model builds
    // any.
    QVERIFY(InterfaceLanguage::apply(AppLang::en, nullptr));
    HistoryModel model;
    model.setSessionLog(f.log.get());
    const QVariantList yesterday = model.daySessions(QStringLiteral("2026-03-03"));
    QStringList texts;
    QList<int> indexes;
    for (const QVariant &v : yesterday) {
        texts << v.toMap().value("text").toString();
        indexes << v.toMap().value("index").toInt();
    }
    QCOMPARE(texts, QStringList({QStringLiteral("07:00–07:45 · 45 min"), QStringLiteral("08:00–08:30 · 30 min"),
                                 QStringLiteral("23:50–00:40 · 50 min")}));
    // The 07:00 session was stored fifth, hence index 4 in front. The break at index 2 is left
    // out, and so is the session of 4 March at index 3.
    QCOMPARE(indexes, QList<int>({4, 0, 1}));
    QCOMPARE(yesterday.last().toMap().value("nextDay").toBool(), true);
    // The session from 23:50 runs 40 minutes into this day but is listed only under the day it
    // started.
    QCOMPARE(model.daySessions(QStringLiteral("2026-03-04")).size(), 1);
    // 125 minutes are 2.08 hours, shown with one decimal as 2.1h.
    QCOMPARE(model.dayText(QStringLiteral("2026-03-03"), 125, 3, false), QStringLiteral("Tue 3 Mar · 2.1h · 3 sessions"));
    QCOMPARE(model.dayText(QStringLiteral("2025-12-01"), 0, 0, true), QStringLiteral("Mon 1 Dec · no data"));
    QCOMPARE(model.streakText(6, 14), QStringLiteral("Streak: 6 days · best 14"));
}

// Follows one deletion through the log, the map, the store and the file, and then back. Today's
// total starts at 40 + 20 = 60 minutes, as the break and the session begun on 3 March do not
// count.
void HistoryTest::deleteAndUndo()
{
    const QList<SessionRecord> records = {workOf(QDate(2026, 3, 3), QTime(23, 50), 50),
                                          workOf(QDate(2026, 3, 4), QTime(8, 0), 40),
                                          workOf(QDate(2026, 3, 4), QTime(9, 0), 30, SessionType::shortBreak),
                                          workOf(QDate(2026, 3, 4), QTime(10, 0), 20)};
    Fixture f(records);
    const QString original = f.stored();
    HistoryModel model;
    model.setSessionLog(f.log.get());
    // Both spies exist before the first change, so no signal can slip by before the waits below.
    QSignalSpy removed(&model, &HistoryModel::sessionRemoved);
    QSignalSpy restored(&model, &HistoryModel::sessionRestored);
    QCOMPARE(f.log->todayMinutes(), 60);
    QCOMPARE(dayOf(model.map(), today)->minutes, 60);

    const QVariantList todays = model.daySessions(QStringLiteral("2026-03-04"));
    QCOMPARE(todays.size(), 2);
    // The index from the day's list is the position in the log, here 1, and not the position
    // within the day.
    model.removeSession(todays[0].toMap().value("index").toInt()); // 08:00, 40 minutes
    // The figures follow at once; the Undo is offered once the write is on the disk.
    QCOMPARE(f.log->todayMinutes(), 20);
    QCOMPARE(dayOf(model.map(), today)->minutes, 20);
    QVERIFY(removed.wait(5000));
    QVERIFY(model.canUndo());
    QCOMPARE(f.log->recordCount(), 3);
    QVERIFY(!f.stored().contains(records[1].id));
    {
        // What a fresh start reads.
        PreferenceStore again(f.dir.filePath("preferences.json"));
        // A second store on the same file shows what really reached the disk; asking the first one
        // would only show what it holds. Three of the four records must be left, the break among
        // them.
        QFuture<void> opened = again.open();
        QTRY_VERIFY(opened.isFinished());
        QCOMPARE(sessionRecordsFromJson(again.getString(SessionLog::storeKey).value_or(QString())).records.size(), 3);
    }

    model.undoRemove();
    QCOMPARE(f.log->todayMinutes(), 60);
    QCOMPARE(dayOf(model.map(), today)->sessions, 2);
    QVERIFY(restored.wait(5000));
    QVERIFY(!model.canUndo());
    QCOMPARE(f.stored(), original); // the record back in its place, byte for byte

    // A second deletion of a record that is gone meanwhile says so and changes nothing.
    QSignalSpy failed(&model, &HistoryModel::failed);
    // Index 99 lies past the end of the four records. The refusal has to come within the call, as
    // the count is read without waiting.
    model.removeSession(99);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(f.stored(), original);
}

// Builds 90 days of 30 sessions, 2700 records, at half-hour steps from 00:00 to 14:30. Today's
// sessions last 10 minutes and the others 20, so the totals of 300 and 600 tell today from the
// days before.
void HistoryTest::largeLogOnWorker()
{
    QList<SessionRecord> records;
    for (int d = 0; d < 90; ++d) {
        for (int s = 0; s < 30; ++s)
            records << workOf(today.addDays(-d), QTime(0, 0).addSecs(s * 1800), d == 0 ? 10 : 20);
    }
    // Guards the premise of the test: should the threshold be raised above the size of this log,
    // the check fails here instead of quietly testing another path.
    QVERIFY(records.size() > HistoryModel::asyncRecords);
    Fixture f(records);
    HistoryModel model;
    QSignalSpy figures(&model, &HistoryModel::figuresChanged);
    model.setSessionLog(f.log.get());
    QVERIFY(model.busy());
    QTRY_VERIFY(!model.busy());
    QCOMPARE(dayOf(model.map(), today)->minutes, 300);
    QCOMPARE(dayOf(model.map(), today.addDays(-1))->minutes, 600);
    QCOMPARE(model.currentStreak(), 90);
    // Two changes in quick succession: only the later result stays.
    model.setGoalHours(20);
    model.setGoalHours(5);
    QTRY_VERIFY(!model.busy());
    QCOMPARE(model.goalHours(), 5);
    // The two goals give different levels for today's 300 minutes: 20 hours make them exactly a
    // quarter, level 2, while 5 hours make them the whole goal, level 4. A late result of the
    // first change would show as 2.
    QCOMPARE(dayOf(model.map(), today)->level, 4);
}

// Moves the clock by hand and calls checkDate in place of a midnight timer. The lookups of the
// following day need it to be on the map, which holds for a Wednesday unless weeks start on
// Thursday.
void HistoryTest::followsTheDate()
{
    Fixture f(QList<SessionRecord>{workOf(today, QTime(9, 0), 30)});
    HistoryModel model;
    model.setSessionLog(f.log.get());
    QCOMPARE(model.currentStreak(), 1);
    QVERIFY(dayOf(model.map(), today)->today);
    QVERIFY(dayOf(model.map(), today.addDays(1))->future);
    // Past midnight the log notifies, and the map moves on a day: yesterday's work still makes the streak.
    f.clock.current = localAt(today.addDays(1), QTime(0, 5));
    f.log->checkDate();
    QVERIFY(dayOf(model.map(), today.addDays(1))->today);
    QVERIFY(!dayOf(model.map(), today)->today);
    QCOMPARE(model.currentStreak(), 1);
    f.clock.current = localAt(today.addDays(2), QTime(0, 5));
    f.log->checkDate();
    // Two days on, both today and yesterday are empty, so the current streak ends, while the
    // single day of work remains the best one.
    QCOMPARE(model.currentStreak(), 0);
    QCOMPARE(model.bestStreak(), 1);
}

// Compares the file byte for byte with the stored fixture, then checks through an independent
// reader that it means the right thing. A change to fixtureRecords or to the format needs
// data/sessions.csv changed along with it.
void HistoryTest::csvFixture()
{
    Fixture f(fixtureRecords());
    const QString path = f.dir.filePath("out.csv");
    const auto [ok, message] = exportAndWait(*f.log, path, 0);
    QVERIFY2(ok, qPrintable(message));
    QCOMPARE(message, QStringLiteral("Exported to out.csv"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile fixture(QFINDTESTDATA("data/sessions.csv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), fixture.readAll());

    const QList<QStringList> rows = readWithPython(path);
    QCOMPARE(rows.size(), fixtureRecords().size() + 1);
    QCOMPARE(rows[0], QStringList({"start", "end", "minutes", "type", "completed"}));
    QCOMPARE(rows[3], QStringList({"2026-03-03T23:50:00+01:00", "2026-03-04T00:40:00+01:00", "50", "work", "true"}));
    // 01:30 at +01:00 is 00:30 UTC and 03:30 at +02:00 is 01:30 UTC, so the row shows 60 minutes
    // although the clock moved on by two hours.
    QCOMPARE(rows[6], QStringList({"2026-03-29T01:30:00+01:00", "2026-03-29T03:30:00+02:00", "60", "work", "true"}));
    const QList<SessionRecord> records = fixtureRecords();
    // Row 0 is the header, so row i belongs to record i - 1. Breaks and the uncompleted record
    // have rows too.
    for (int i = 1; i < rows.size(); ++i) {
        const SessionRecord &record = records[i - 1];
        QCOMPARE(rows[i][2].toLongLong(), record.wholeMinutes());
        QCOMPARE(rows[i][3], sessionTypeName(record.type));
        // Each time read back names the record's instant, to the second.
        QCOMPARE(QDateTime::fromString(rows[i][0], Qt::ISODate).toSecsSinceEpoch(),
                 record.startTime.epochMicros() / 1'000'000);
        // The division drops the fraction of a second, so the last record's end must be written as
        // 08:59:59 and not rounded up to 09:00:00.
        QCOMPARE(QDateTime::fromString(rows[i][1], Qt::ISODate).toSecsSinceEpoch(),
                 record.endTime.epochMicros() / 1'000'000);
    }
}

// The second column shows where each field ends: a quoting mistake would swallow or shift the word
// after it. It also keeps the empty field from becoming a blank line, which Python would read as a
// row without fields.
void HistoryTest::csvFieldsReadBack()
{
    const QStringList fields = {QStringLiteral("plain"), QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
                                QStringLiteral("two\r\nlines"), QStringLiteral("line\nfeed"), QString(),
                                QStringLiteral("حلقة, \"été\"")};
    QByteArray csv;
    for (const QString &field : fields)
        csv += sessionexport::csvField(field).toUtf8() + ",end\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("fields.csv");
    QCOMPARE(sessionexport::writeFile(path, csv), QString());
    const QList<QStringList> rows = readWithPython(path);
    // A line break that escaped its quotes would add a row, so the count is settled before the
    // rows are indexed.
    QCOMPARE(rows.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(rows[i], QStringList({fields[i], QStringLiteral("end")}));
}

void HistoryTest::jsonIsStoredArray()
{
    for (const bool readable : {true, false}) {
        QString stored = QString::fromUtf8(sessionRecordsToJson(fixtureRecords()));
        // Position 1 is just behind the opening bracket, so the text stays a valid JSON array with
        // one more entry that is no readable record. The trailing comma relies on the fixture not
        // being empty.
        if (!readable)
            stored.insert(1, QStringLiteral("{\"id\":7},"));
        Fixture f(stored);
        const QString path = f.dir.filePath("out.json");
        const auto [ok, message] = exportAndWait(*f.log, path, 0); // the name's ending wins over the filter
        QVERIFY2(ok, qPrintable(message));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        if (readable)
            QCOMPARE(bytes, stored.toUtf8());
        else
            QCOMPARE(bytes, sessionRecordsToJson(fixtureRecords())); // the readable records only
        QVERIFY(QJsonDocument::fromJson(bytes).isArray());
    }
}

void HistoryTest::exportFailures_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a read-only folder") << "readonly";
    QTest::newRow("a folder that does not exist") << "missing";
    QTest::newRow("a folder in the file's place") << "folder";
}

// Each case makes the target impossible to write in another way, and the outcome must be a failure
// that names the file and gives a reason.
void HistoryTest::exportFailures()
{
    QFETCH(QString, where);
    Fixture f(fixtureRecords());
    QString path;
    if (where == u"readonly") {
        // Root writes into any folder whatever its mode, but not into /proc.
        if (geteuid() == 0) {
            path = QStringLiteral("/proc/sessions.csv");
        } else {
            QVERIFY(QDir(f.dir.path()).mkdir("locked"));
            // Without the write permission no file can be created in the folder, while read and
            // execute still let the check at the end list it.
            QVERIFY(QFile::setPermissions(f.dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
            path = f.dir.filePath("locked/sessions.csv");
        }
    } else if (where == u"missing") {
        path = f.dir.filePath("gone/sessions.csv");
    } else {
        // A folder already bears the name of the target file, so the file cannot take its place.
        QVERIFY(QDir(f.dir.path()).mkdir("sessions.csv"));
        path = f.dir.filePath("sessions.csv");
    }
    const auto [ok, message] = exportAndWait(*f.log, path, 0);
    QVERIFY(!ok);
    QVERIFY2(message.startsWith(QStringLiteral("Could not export to sessions.csv: ")), qPrintable(message));
    // The system's reason follows.
    QVERIFY2(message.size() > QStringLiteral("Could not export to sessions.csv: ").size() + 3, qPrintable(message));
    // Hidden and system files are listed as well, so a temporary file left behind by the failed
    // export would be noticed. As root the locked folder was never made, so there is nothing to
    // list.
    if (where == u"readonly" && geteuid() != 0)
        QCOMPARE(QDir(f.dir.filePath("locked")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// The zone is set in the environment and taken over by tzset before the application and the tests
// exist. QTEST_MAIN would leave no room for that ahead of the application object, whose event loop
// the waits, futures and the Python process need.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Paris");
    tzset();
    QCoreApplication app(argc, argv);
    HistoryTest test;
    // Records where this source lies, so that QFINDTESTDATA can find data/sessions.csv from the
    // build folder.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
