/*
 * Checks a session log kept as JSON text under one key of a preference store: loading, daily
 * totals, appending, dropping old records, and what happens to unreadable text or failed writes.
 * Each test fills a store in a temporary folder, builds a log over it with a fake clock standing
 * at noon, then compares the log's answers with the stored text. Two copies are in play: the
 * records the log loaded, which the totals use, and the store's text, which an append changes. An
 * append alone leaves the loaded copy as it was, so tests call syncWithTimer() with a new count
 * before they look at totals again.
 */
#include "Records.h"
#include "PreferenceStore.h"
#include "SessionLog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every expected date, weekday and file name below follows from this day and the noon after it, so
// changing either means changing those values too.
const QDate today(2026, 3, 4); // a Wednesday
const LocalTime noon = localAt(today, QTime(12, 0));

// The usual setup: an opened store in a temporary folder and a clock at noon. Member order
// matters: the store's path comes from the folder, so the folder must be built first, and it is
// then removed only after the store is gone.
struct Fixture
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    FakeClock clock{noon};

    // Without an argument the key stays unset, which is a different case from a key that holds
    // unreadable text. The text is stored as given, so tests can pass broken JSON. The store must
    // have finished opening before the value is set.
    explicit Fixture(const std::optional<QString> &stored = std::nullopt)
    {
        QFuture<void> opened = store.open();
        QTRY_VERIFY(opened.isFinished());
        if (stored)
            store.setString(SessionLog::storeKey, *stored);
    }
    // Goes through the log's own writer, so these records start out in exactly the layout the log
    // itself produces.
    explicit Fixture(const QList<SessionRecord> &records)
        : Fixture(QString::fromUtf8(sessionRecordsToJson(records)))
    {
    }

    // An unset key and an empty text look the same here: both give an empty string.
    [[nodiscard]] QString stored() const { return store.getString(SessionLog::storeKey).value_or(QString()); }
    // Lists plain files only, so folders that carry such a name are not counted.
    [[nodiscard]] QStringList asideFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("sessions-unreadable-*")}, QDir::Files);
    }
};

// A store in a folder of its own, whose writes can be made to fail: the folder goes and a file takes its name.
struct BlockableFixture
{
    // Members are built in this order: the folder has to exist before the store is given a path
    // inside it. The data folder sits one level below the temporary one, so it can be removed and
    // replaced while the temporary folder stays.
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    const bool made = QDir().mkpath(folder);
    PreferenceStore store{folder + "/preferences.json"};
    FakeClock clock{noon};

    explicit BlockableFixture(const std::optional<QString> &stored)
    {
        QFuture<void> opened = store.open();
        QTRY_VERIFY(opened.isFinished());
        if (stored)
            store.setString(SessionLog::storeKey, *stored);
        // Puts the starting value on the disk before a test calls block(), so that no write from
        // the setup is still waiting when the folder goes.
        store.flush();
    }

    // With a plain file where the folder was, the path of the preferences file leads through
    // something that is not a folder, so it can't be created. This needs no change of permissions,
    // which would not stop a privileged user.
    void block()
    {
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // The folder comes back empty: the earlier preferences file went with block(). Whatever
    // onDisk() finds afterwards was therefore written after this call.
    void unblock()
    {
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
    }
    // The records a fresh start reads from the file.
    [[nodiscard]] QList<SessionRecord> onDisk()
    {
        // Waiting writes have to reach the file first, since the second store below reads only the
        // file and knows nothing of this store's memory.
        store.flush();
        PreferenceStore reopened(store.filePath());
        QFuture<void> opened = reopened.open();
        // Gives up after 5 seconds with an empty list, so a comparison with expected records fails
        // instead of hanging.
        if (!QTest::qWaitFor([&opened] { return opened.isFinished(); }, 5000))
            return {};
        return sessionRecordsFromJson(reopened.getString(SessionLog::storeKey).value_or(QString())).records;
    }
};

// Appends and waits until the store's write finished; returns its outcome.
bool appendAndWait(SessionLog &log, const SessionRecord &record)
{
    // Empty until the callback has run, which keeps "not finished yet" apart from "finished and
    // failed".
    std::optional<bool> outcome;
    log.appendRecord(record, [&outcome](bool ok) { outcome = ok; });
    // Waiting runs the event loop, so the callback can arrive meanwhile. A write that takes longer
    // than 5 seconds is reported as false, the same as a failed one.
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 5000))
        return false;
    return *outcome;
}

// A record with the default type and completion, which the totals count. The length is in seconds
// so that tests can probe lengths that are not whole minutes.
SessionRecord workOf(const LocalTime &start, qint64 seconds)
{
    return makeRecord(start, start.addSeconds(seconds));
}

// Keeps order and duplicates, so comparing two id lists also checks the order of the records.
QStringList idsOf(const QList<SessionRecord> &records)
{
    QStringList ids;
    for (const SessionRecord &r : records)
        ids << r.id;
    return ids;
}

} // namespace

class SessionLogTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreGivesAnEmptyLog()
    {
        Fixture fx;
        SessionLog log(fx.store, fx.clock);
        QVERIFY(log.records().isEmpty());
        QVERIFY(log.todaySessions().isEmpty());
        QCOMPARE(log.todayMinutes(), 0);
        QCOMPARE(log.allTimeMinutes(), 0);
        QCOMPARE(log.allTimeSessionCount(), 0);
        QList<DayMinutes> expected;
        // Oldest day first: n runs from 6 down to 0, so the list goes from 26 February to 4 March.
        // Days without sessions are present with 0 minutes, not left out.
        for (int n = 6; n >= 0; --n)
            expected.append({today.addDays(-n), 0});
        QCOMPARE(log.lastSevenDays(), expected);
        QCOMPARE(log.lastSevenDaysList().size(), 7);
        QCOMPARE(log.lastSevenDaysList().last().toMap().value("today").toBool(), true);
        // Qt numbers weekdays from Monday as 1, so Wednesday is 3.
        QCOMPARE(log.lastSevenDaysList().last().toMap().value("dayOfWeek").toInt(), 3);
    }

    void recordCountsForTheDayItStarted()
    {
        const LocalTime start = localAt(today.addDays(-1), QTime(23, 50));
        const LocalTime end = localAt(today, QTime(0, 40));
        Fixture fx(QList<SessionRecord>{makeRecord(start, end)});
        SessionLog log(fx.store, fx.clock);
        QCOMPARE(log.todayMinutes(), 0);
        QVERIFY(log.todaySessions().isEmpty());
        // Index 6 is today and 5 is yesterday. The whole 50 minutes, 23:50 to 00:40, go to
        // yesterday; the 40 minutes after midnight are not split off to today.
        QCOMPARE(log.lastSevenDays()[5], (DayMinutes{today.addDays(-1), 50}));
        QCOMPARE(log.lastSevenDays()[6].minutes, 0);
        QCOMPARE(log.allTimeMinutes(), 50);
    }

    // Each record is cut to whole minutes before adding. 30 s and 59 s make 89 s, which would be 1
    // minute if summed first, but each alone gives 0. Three of 89 s make 267 s, or 4 minutes
    // summed first, but 1 + 1 + 1 = 3 here.
    void minutesTruncatePerRecordBeforeSumming_data()
    {
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<int>("minutes");
        QTest::newRow("89 s") << QList<int>{89} << 1;
        QTest::newRow("30 s and 59 s") << QList<int>{30, 59} << 0;
        QTest::newRow("three of 89 s") << QList<int>{89, 89, 89} << 3;
        QTest::newRow("50 min and 25 min") << QList<int>{3000, 1500} << 75;
    }
    void minutesTruncatePerRecordBeforeSumming()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(int, minutes);
        QList<SessionRecord> records;
        LocalTime start = localAt(today, QTime(8, 0));
        for (int s : seconds) {
            records.append(workOf(start, s));
            // Starts lie an hour apart from 08:00, so the records don't overlap and all fall on
            // today.
            start = start.addSeconds(3600);
        }
        Fixture fx(records);
        SessionLog log(fx.store, fx.clock);
        QCOMPARE(log.todayMinutes(), minutes);
        QCOMPARE(log.allTimeMinutes(), minutes);
        QCOMPARE(log.lastSevenDays().last().minutes, minutes);
        // Sessions shorter than a minute add no minutes but still count as sessions.
        QCOMPARE(log.todaySessions().size(), seconds.size());
        QCOMPARE(log.allTimeSessionCount(), seconds.size());
    }

    void sevenDaysAndTodayFromLocalDates()
    {
        QList<SessionRecord> records;
        // The record n days ago lasts (n + 1) * 10 minutes, so each day has its own length and a
        // total put on the wrong day shows up.
        for (int n = 0; n <= 8; ++n) // 8 and 7 days ago fall outside the week
            records.append(workOf(localAt(today.addDays(-n), QTime(9, 0)), (n + 1) * 600));
        records.append(workOf(localAt(today, QTime(0, 0)), 60)); // the first moment of today
        records.append(workOf(localAt(today.addDays(1), QTime(0, 0)), 600)); // tomorrow (clock set back)
        Fixture fx(records);
        SessionLog log(fx.store, fx.clock);
        const QList<DayMinutes> week = log.lastSevenDays();
        for (int i = 0; i < 7; ++i) {
            // Turns a position into days ago: i = 0 gives n = 6 and 70 minutes; i = 6 gives n = 0
            // and 10 minutes, plus 1 for the record at midnight.
            const int n = 6 - i;
            QCOMPARE(week[i].day, today.addDays(-n));
            QCOMPARE(week[i].minutes, (n + 1) * 10 + (n == 0 ? 1 : 0));
        }
        QCOMPARE(log.todayMinutes(), 11);
        // Today's sessions come in stored order, not by start: the one at 09:00 was stored before
        // the one at 00:00. Tomorrow's record is not among them.
        QCOMPARE(idsOf(log.todaySessions()), (QStringList{records[0].id, records[9].id}));
        QCOMPARE(log.allTimeSessionCount(), 11);
        // The all-time total has no bounds by date: it takes in the 80 and 90 minutes from before
        // the week and tomorrow's 10.
        QCOMPARE(log.allTimeMinutes(), 10 + 20 + 30 + 40 + 50 + 60 + 70 + 80 + 90 + 1 + 10);
    }

    // Breaks and work that was not completed stay in the list and in the stored text, but no total
    // includes them. An append must write them back unchanged.
    void otherRecordsAreKeptButNotCounted()
    {
        const LocalTime start = localAt(today, QTime(9, 0));
        const QList<SessionRecord> records = {
            makeRecord(start, start.addSeconds(600), SessionType::shortBreak),
            makeRecord(start, start.addSeconds(1800), SessionType::longBreak),
            makeRecord(start, start.addSeconds(3000), SessionType::work, false),
        };
        Fixture fx(records);
        SessionLog log(fx.store, fx.clock);
        QCOMPARE(log.records().size(), 3);
        QCOMPARE(log.todayMinutes(), 0);
        QVERIFY(log.todaySessions().isEmpty());
        QCOMPARE(log.allTimeMinutes(), 0);
        QCOMPARE(log.allTimeSessionCount(), 0);
        QCOMPARE(log.lastSevenDays().last().minutes, 0);

        const SessionRecord work = workOf(localAt(today, QTime(11, 0)), 1500);
        QVERIFY(appendAndWait(log, work));
        QCOMPARE(fx.stored(), QString::fromUtf8(sessionRecordsToJson(records + QList{work})));
        // The append changed only the store; the new count makes the log reload. Of the four
        // records, only the completed work of 1500 s counts, giving 25 minutes.
        log.syncWithTimer(1);
        QCOMPARE(log.records().size(), 4);
        QCOMPARE(log.allTimeSessionCount(), 1);
        QCOMPARE(log.todayMinutes(), 25);
    }

    // Appending drops what ended strictly before now minus 90 days; a record ending exactly then stays.
    void appendDropsWhatEndedBeforeTheCutOff()
    {
        // The same sum the log is expected to make with the fake clock. The records below end one
        // microsecond before this point and exactly on it, so a wrong comparison at the edge is
        // caught.
        const qint64 cutOff = noon.epochMicros() - SessionLog::keptMicros;
        const auto endingAt = [](qint64 micros) {
            const LocalTime end = LocalTime::fromEpochMicros(micros);
            return makeRecord(end.addSeconds(-1500), end);
        };
        SessionRecord older = endingAt(cutOff - 1);
        older.id = "older";
        SessionRecord atCutOff = endingAt(cutOff);
        atCutOff.id = "at cut-off";
        SessionRecord recent = endingAt(noon.epochMicros() - 89LL * 86'400'000'000);
        recent.id = "89 days ago";
        SessionRecord muchOlder = endingAt(cutOff - 400LL * 86'400'000'000);
        muchOlder.id = "much older";
        // Deliberately not in time order: a record to drop stands behind one to keep, so an append
        // that only trimmed the front of the list would leave "older" in place.
        Fixture fx(QList<SessionRecord>{muchOlder, atCutOff, older, recent});
        SessionLog log(fx.store, fx.clock);
        QCOMPARE(log.records().size(), 4); // loading drops nothing

        SessionRecord added = workOf(localAt(today, QTime(11, 0)), 3000);
        QVERIFY(appendAndWait(log, added));
        const SessionRecordsRead read = sessionRecordsFromJson(fx.stored().toUtf8());
        // What stays keeps its stored order, and the new record goes last.
        QCOMPARE(idsOf(read.records), (QStringList{"at cut-off", "89 days ago", added.id}));
        QCOMPARE(read.unreadableCount, 0);
        QCOMPARE(log.records().size(), 4); // appending neither reloads nor notifies
    }

    // The log's own compact form is appended to without being decoded; any other layout of the same
    // records goes through the general reader. Both must give the same records and the same new text.
    void appendGivesTheSameTextWhateverTheStoredLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("as the log writes it") << 0;
        QTest::newRow("indented") << 1;
        QTest::newRow("keys sorted") << 2;
    }
    void appendGivesTheSameTextWhateverTheStoredLayout()
    {
        QFETCH(int, layout);
        const qint64 cutOff = noon.epochMicros() - SessionLog::keptMicros;
        // The first record ends one microsecond before the cut-off and has to go; the second ends
        // right on it and stays. The others cover microseconds, both kinds of break and a record
        // not completed, which each layout must carry through unchanged.
        const QList<SessionRecord> records = {
            makeRecord(LocalTime::fromEpochMicros(cutOff - 3'000'000'001), LocalTime::fromEpochMicros(cutOff - 1)),
            makeRecord(LocalTime::fromEpochMicros(cutOff - 3'000'000'000), LocalTime::fromEpochMicros(cutOff)),
            makeRecord(localAt(today.addDays(-1), QTime(23, 50), 1), localAt(today, QTime(0, 40, 0, 999), 999)),
            makeRecord(localAt(today, QTime(8, 0)), localAt(today, QTime(8, 10)), SessionType::shortBreak),
            makeRecord(localAt(today, QTime(9, 0)), localAt(today, QTime(9, 30)), SessionType::longBreak, false),
        };
        const QByteArray compact = sessionRecordsToJson(records);
        const QJsonDocument document = QJsonDocument::fromJson(compact);
        // Qt's JSON objects keep their keys sorted, so even the compact form of the parsed
        // document differs from the log's own text in key order.
        const QByteArray stored = layout == 0 ? compact
                                : layout == 1 ? document.toJson(QJsonDocument::Indented)
                                              : document.toJson(QJsonDocument::Compact);
        // Makes sure the other two layouts really differ from the log's own. If they were equal,
        // those rows would only repeat the first one.
        QCOMPARE(stored == compact, layout == 0);
        Fixture fx(QString::fromUtf8(stored));
        // Set before the log is built, because loading is what would give the warning. Another
        // layout of good records must not be taken for damaged text.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("not wholly readable|not a JSON array")));
        SessionLog log(fx.store, fx.clock);
        QCOMPARE(sessionRecordsToJson(log.records()), compact);

        const SessionRecord added = workOf(localAt(today, QTime(11, 0), 250), 1500);
        QVERIFY(appendAndWait(log, added));
        // Only the first record has passed the cut-off, so mid(1) is what remains. The text must
        // match byte for byte in the log's own layout, whatever layout was stored before.
        QCOMPARE(fx.stored(), QString::fromUtf8(sessionRecordsToJson(records.mid(1) + QList{added})));
        QVERIFY(fx.asideFiles().isEmpty());
    }

    // The log is not synced between the two appends, so its loaded copy still lacks the first
    // record. The second append has to start from the store's current text, or it would overwrite
    // the first.
    void appendReadsTheStoreAfresh()
    {
        Fixture fx;
        SessionLog log(fx.store, fx.clock);
        const SessionRecord first = workOf(localAt(today, QTime(8, 0)), 1500);
        const SessionRecord second = workOf(localAt(today, QTime(9, 0)), 1500);
        QVERIFY(appendAndWait(log, first));
        QVERIFY(appendAndWait(log, second));
        QCOMPARE(idsOf(log.loadRecords()), (QStringList{first.id, second.id}));

        // And the value reached the file.
        fx.store.flush();
        PreferenceStore reopened(fx.dir.filePath("preferences.json"));
        QFuture<void> opened = reopened.open();
        QTRY_VERIFY(opened.isFinished());
        QCOMPARE(reopened.getString(SessionLog::storeKey), fx.stored());
    }

    void timesReadBackToTheMicrosecond()
    {
        Fixture fx;
        SessionLog log(fx.store, fx.clock);
        // Milliseconds come from QTime and the rest from the second argument: 123 ms and 250 µs
        // are written as .123250, and 5 ms and 999 µs as .005999. With no microseconds left over,
        // three digits are enough: .007.
        const SessionRecord a = makeRecord(localAt(today, QTime(8, 0, 0, 123), 250), localAt(today, QTime(8, 50, 1, 5), 999));
        const SessionRecord b = makeRecord(localAt(today, QTime(9, 0, 0, 7)), localAt(today, QTime(9, 50)));
        QVERIFY(appendAndWait(log, a));
        QVERIFY(appendAndWait(log, b));
        QVERIFY(fx.stored().contains(R"("startTime":"2026-03-04T08:00:00.123250")"));
        QVERIFY(fx.stored().contains(R"("endTime":"2026-03-04T08:50:01.005999")"));
        QVERIFY(fx.stored().contains(R"("startTime":"2026-03-04T09:00:00.007")"));

        // A second log on the same store has to parse the text, so the comparison is not made with
        // records kept in memory.
        SessionLog reloaded(fx.store, fx.clock);
        QCOMPARE(reloaded.records().size(), 2);
        for (int i = 0; i < 2; ++i) {
            const SessionRecord &original = i == 0 ? a : b;
            const SessionRecord &read = reloaded.records()[i];
            QCOMPARE(read.id, original.id);
            QCOMPARE(read.startTime.epochMicros(), original.startTime.epochMicros());
            QCOMPARE(read.endTime.epochMicros(), original.endTime.epochMicros());
            QCOMPARE(read.startTime.micros, original.startTime.micros);
        }
    }

    // The count passed in is only compared with the last one seen; it need not match the number of
    // records. Before the first sync the last count is -1, so even 0 is a change and causes one
    // reload with one signal.
    void syncReloadsOnlyWhenTheCountChanges()
    {
        Fixture fx;
        SessionLog log(fx.store, fx.clock);
        QSignalSpy changed(&log, &SessionLog::recordsChanged);
        QCOMPARE(log.lastSeenCount(), -1);
        log.syncWithTimer(0);
        QCOMPARE(changed.size(), 1);
        log.syncWithTimer(0);
        QCOMPARE(changed.size(), 1);

        QVERIFY(appendAndWait(log, workOf(localAt(today, QTime(8, 0)), 3000)));
        // The append has finished, yet nobody was told and the loaded list is still empty. The
        // sync with count 1 below brings the record in.
        QCOMPARE(changed.size(), 1);
        QVERIFY(log.records().isEmpty());
        log.syncWithTimer(1);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(log.records().size(), 1);
        QCOMPARE(log.todayMinutes(), 50);
        log.syncWithTimer(1);
        QCOMPARE(changed.size(), 2);
    }

    // A stored value that is not wholly readable: the readable records load, and the text is kept in a file
    // beside the store before the next append replaces it.
    void unreadableStoredValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("readableIds");
        QTest::addColumn<QString>("warning"); // what loading logs
        const QString good = QString::fromUtf8(
            sessionRecordsToJson({makeRecord(localAt(today, QTime(8, 0)), localAt(today, QTime(8, 50)))}));
        // The array's text without its brackets, so that it can be joined with broken elements
        // into a new array.
        const QString goodElement = good.mid(1, good.size() - 2);
        // A record's id is its end time in milliseconds since the epoch, so the expected id can be
        // worked out without reading the record.
        const QString goodId = QString::number(localAt(today, QTime(8, 50)).time.toMSecsSinceEpoch());
        const QString partly = QStringLiteral("the stored sessions are not wholly readable; %1 loaded, %2 skipped; "
                                              "the stored text is kept aside before the next change");
        const QString notAnArray = QStringLiteral("the stored sessions are not a JSON array; none loaded, the "
                                                  "stored text is kept aside before the next change");
        // The same good element stands on both sides of the bad one: reading goes on past a bad
        // element, and two records with the same id are both kept.
        QTest::newRow("one bad element")
            << "[" + goodElement + R"(,{"id":"x","startTime":"soon","endTime":"later","type":"work","completed":true},)"
                   + goodElement + "]"
            << QStringList{goodId, goodId} << partly.arg(2).arg(1);
        QTest::newRow("unknown type") << "[" + goodElement + R"(,{"id":"y","type":"nap"}])" << QStringList{goodId}
                                      << partly.arg(1).arg(1);
        // Text cut off in the middle of an array gives no records at all, not even the complete
        // element before the cut.
        QTest::newRow("bad json") << "[" + goodElement + "," << QStringList{} << notAnArray;
        QTest::newRow("an object") << R"({"sessions":[]})" << QStringList{} << notAnArray;
    }
    void unreadableStoredValue()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, readableIds);
        QFETCH(QString, warning);
        Fixture fx(stored);
        // The message has to be announced before the log is built, since loading logs it. The test
        // also fails if this exact text never comes, so the counts in it are checked too.
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        SessionLog log(fx.store, fx.clock);
        QCOMPARE(idsOf(log.records()), readableIds);
        QCOMPARE(log.todaySessions().size(), readableIds.size());
        QVERIFY(fx.asideFiles().isEmpty()); // reading changes nothing

        const SessionRecord added = workOf(localAt(today, QTime(10, 0)), 1500);
        QVERIFY(appendAndWait(log, added));
        // The name carries the fake clock's time down to the millisecond: 4 March 2026,
        // 12:00:00.000.
        QCOMPARE(fx.asideFiles(), QStringList{"sessions-unreadable-20260304-120000-000.json"});
        QFile aside(fx.dir.filePath(fx.asideFiles().first()));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The copy holds the text exactly as it was stored, including the parts that could not be
        // read.
        QCOMPARE(QString::fromUtf8(aside.readAll()), stored);
        QCOMPARE(idsOf(log.loadRecords()), readableIds + QStringList{added.id});

        // The stored value is readable now: later appends keep nothing more aside.
        fx.clock.current = fx.clock.current.addSeconds(60);
        QVERIFY(appendAndWait(log, workOf(localAt(today, QTime(11, 0)), 1500)));
        QCOMPARE(fx.asideFiles().size(), 1);
    }

    // An append whose write fails leaves nothing of its record in the store's copy: it is not counted, no
    // later write carries it to the disk, and the timer's retry once the disk takes writes again stores one
    // record, not two. A change of the log made while the write was under way keeps its effect.
    void failedAppendLeavesNoRecord_data()
    {
        QTest::addColumn<bool>("storedOne");
        QTest::addColumn<bool>("removeWhileWriting");
        QTest::addColumn<int>("keptAfterFailure"); // records left of the stored one
        QTest::newRow("into an empty log") << false << false << 0;
        QTest::newRow("after a stored record") << true << false << 1;
        QTest::newRow("with a removal in the same write") << true << true << 0;
    }
    void failedAppendLeavesNoRecord()
    {
        QFETCH(bool, storedOne);
        QFETCH(bool, removeWhileWriting);
        QFETCH(int, keptAfterFailure);
        const SessionRecord earlier = workOf(localAt(today, QTime(9, 0)), 1500);
        BlockableFixture fx(storedOne ? std::optional(QString::fromUtf8(sessionRecordsToJson({earlier})))
                                      : std::nullopt);
        SessionLog log(fx.store, fx.clock);
        // Gives an empty list for 0 and the earlier record's id for 1.
        const QStringList kept = QList{earlier.id}.mid(0, keptAfterFailure);
        fx.block();

        const SessionRecord failing = workOf(localAt(today, QTime(11, 59)), 60);
        std::optional<bool> appended;
        std::optional<bool> removed;
        // The removal is asked for before the event loop runs again, so it arrives while the
        // append's outcome is still open. Undoing the failed append must take out only its own
        // record and not bring the removed one back.
        log.appendRecord(failing, [&appended](bool ok) { appended = ok; });
        if (removeWhileWriting)
            log.removeRecord(earlier, [&removed](bool ok, qsizetype) { removed = ok; });
        QTRY_VERIFY(appended.has_value() && (!removeWhileWriting || removed.has_value()));
        QVERIFY(!*appended);
        QCOMPARE(idsOf(log.loadRecords()), kept);
        // The count is 0 because the timer does not count a failed append. It still causes a
        // reload, as this log has never been synced.
        log.syncWithTimer(0);
        QCOMPARE(log.allTimeSessionCount(), keptAfterFailure);

        fx.unblock();
        fx.clock.current = fx.clock.current.addSeconds(25);
        // The retry is a record of its own, from 11:59:25 to 12:00:25, with another end and so
        // another id. If the failed one had stayed behind, both would show up in the list.
        const SessionRecord retried = workOf(localAt(today, QTime(11, 59, 25)), 60);
        QVERIFY(appendAndWait(log, retried));
        QCOMPARE(idsOf(log.loadRecords()), kept + QStringList{retried.id});
        // Checked on the disk as well as in memory: the file was written anew after the folder
        // came back, so it shows what that write really carried.
        QCOMPARE(idsOf(fx.onDisk()), kept + QStringList{retried.id});
        log.syncWithTimer(1);
        QCOMPARE(log.allTimeSessionCount(), keptAfterFailure + 1);
    }

    // The append must fail rather than replace the only copy of text it could not save elsewhere.
    void unreadableValueStaysWhenItCannotBeKeptAside()
    {
        const QString stored = QStringLiteral("[{\"id\":");
        Fixture fx(stored);
        // Every name the copy could take is already a folder.
        QDir(fx.dir.path()).mkdir("sessions-unreadable-20260304-120000-000.json");
        // The first name has no number; the further ones run from -2 to -20, which makes 20 names
        // in all.
        for (int i = 2; i <= 20; ++i)
            QDir(fx.dir.path()).mkdir(QStringLiteral("sessions-unreadable-20260304-120000-000-%1.json").arg(i));
        SessionLog log(fx.store, fx.clock);
        QVERIFY(!appendAndWait(log, workOf(localAt(today, QTime(10, 0)), 1500)));
        QCOMPARE(fx.stored(), stored);
    }

    // A stored value that is not text at all is treated like unreadable text: it loads as no
    // records, is kept aside in a file, and the append then goes through.
    void valueOfAnotherTypeIsKeptAside()
    {
        Fixture fx;
        fx.store.setBool(SessionLog::storeKey, true);
        SessionLog log(fx.store, fx.clock);
        QVERIFY(log.records().isEmpty());
        QVERIFY(appendAndWait(log, workOf(localAt(today, QTime(10, 0)), 1500)));
        QCOMPARE(fx.asideFiles().size(), 1);
        QCOMPARE(log.loadRecords().size(), 1);
    }
};

// The tests need an event loop for the store's callbacks but no window, so they run without a
// display.
QTEST_GUILESS_MAIN(SessionLogTest)
#include "tst_sessionlog.moc"
