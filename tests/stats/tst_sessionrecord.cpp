/*
 * Checks how session records and their times are written as JSON text and read back, in a process
 * whose time zone main fixes to Europe/Paris. Single times go through formatLocalTime and
 * parseLocalTime; records go through sessionRecordsToJson and sessionRecordsFromJson, mostly as a
 * round trip or from hand-written JSON. A time is a QDateTime down to the millisecond plus a
 * separate count of the remaining microseconds, and epochMicros joins the two for comparing
 * instants. QTest runs a slot once for each row of its _data partner, and QFETCH picks up the
 * row's cells by column name. Many expected values hold only under the Paris clock rules, so the
 * zone must be in force before the first local time is made.
 */
#include "SessionRecord.h"

#include <QJsonDocument>
#include <QTest>

#include <ctime>

#include "Records.h"

Q_DECLARE_METATYPE(SessionType)

class SessionRecordTest : public QObject
{
    Q_OBJECT

private slots:
    // Compares exact bytes, so a change of key order, spacing or number of fraction digits fails
    // here even if the result is still equivalent JSON.
    void writesKeysInOrderWithLocalTimes()
    {
        const LocalTime start = localAt(QDate(2026, 3, 2), QTime(13, 30));
        const LocalTime end = localAt(QDate(2026, 3, 2), QTime(14, 20, 5, 42));
        const SessionRecord record{QStringLiteral("1772457605042"), start, end, SessionType::work, true};
        QCOMPARE(record.toJson(), QByteArray(R"({"id":"1772457605042","startTime":"2026-03-02T13:30:00.000",)"
                                             R"("endTime":"2026-03-02T14:20:05.042","type":"work","completed":true})"));
        QCOMPARE(sessionRecordsToJson({record, record}), "[" + record.toJson() + "," + record.toJson() + "]");
        QCOMPARE(sessionRecordsToJson({}), QByteArray("[]"));
    }

    // The fraction has three digits when micros is 0 and six otherwise: 7 ms with 250 micros gives
    // .007250, while 7 ms alone gives .007.
    void timeText_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<int>("micros");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole second") << QDateTime(QDate(2026, 1, 5), QTime(9, 0)) << 0 << "2026-01-05T09:00:00.000";
        QTest::newRow("milliseconds only") << QDateTime(QDate(2026, 1, 5), QTime(9, 0, 1, 7)) << 0
                                           << "2026-01-05T09:00:01.007";
        QTest::newRow("microseconds") << QDateTime(QDate(2026, 1, 5), QTime(9, 0, 1, 7)) << 250
                                      << "2026-01-05T09:00:01.007250";
        // Both halves of the fraction are padded to three digits: 999 ms and 1 micro must give
        // .999001, not .9991.
        QTest::newRow("one microsecond") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)) << 1
                                         << "2026-12-31T23:59:59.999001";
        // Years are padded to four digits, and 0001 and 9999 are the outermost ones that must
        // survive the round trip.
        QTest::newRow("small year") << QDateTime(QDate(812, 6, 1), QTime(0, 0)) << 0 << "0812-06-01T00:00:00.000";
        QTest::newRow("first year") << QDateTime(QDate(1, 1, 1), QTime(12, 0)) << 0 << "0001-01-01T12:00:00.000";
        QTest::newRow("last year") << QDateTime(QDate(9999, 12, 31), QTime(12, 0)) << 0 << "9999-12-31T12:00:00.000";
    }
    void timeText()
    {
        QFETCH(QDateTime, time);
        QFETCH(int, micros);
        QFETCH(QString, text);
        const LocalTime local{time, micros};
        QCOMPARE(formatLocalTime(local), text);
        const std::optional<LocalTime> back = parseLocalTime(text);
        QVERIFY(back);
        // The instant and the micros are compared separately, then the text is formed again, so a
        // loss in either direction of the conversion shows up.
        QCOMPARE(back->epochMicros(), local.epochMicros());
        QCOMPARE(back->micros, micros);
        QCOMPARE(formatLocalTime(*back), text);
    }

    void readsOtherIsoForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // as an instant
        QTest::addColumn<int>("micros");
        const QDate d(2026, 1, 5);
        QTest::newRow("no fraction") << "2026-01-05T09:10:11" << QDateTime(d, QTime(9, 10, 11)) << 0;
        QTest::newRow("no seconds") << "2026-01-05T09:10" << QDateTime(d, QTime(9, 10)) << 0;
        QTest::newRow("date only") << "2026-01-05" << QDateTime(d, QTime(0, 0)) << 0;
        // The digits after the point are a decimal fraction, not a count of milliseconds: .5 is
        // 500 ms.
        QTest::newRow("blank separator") << "2026-01-05 09:10:11.5" << QDateTime(d, QTime(9, 10, 11, 500)) << 0;
        // The nine digits split into 123 ms and 456 micros, and the last three are cut off;
        // rounding would give 457.
        QTest::newRow("nanoseconds dropped") << "2026-01-05T09:10:11.123456789" << QDateTime(d, QTime(9, 10, 11, 123))
                                             << 456;
        QTest::newRow("utc") << "2026-01-05T09:10:11.000Z" << QDateTime(d, QTime(9, 10, 11), Qt::UTC) << 0;
        // The offset is given in seconds, 7200 for two hours, so the expected instant is 07:10:11
        // UTC.
        QTest::newRow("offset") << "2026-01-05T09:10:11.000+02:00"
                                << QDateTime(d, QTime(9, 10, 11), Qt::OffsetFromUTC, 7200) << 0;
    }
    void readsOtherIsoForms()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QFETCH(int, micros);
        const std::optional<LocalTime> time = parseLocalTime(text);
        QVERIFY(time);
        // Comparing milliseconds since the epoch checks the instant alone, so rows in UTC or with
        // an offset need no particular zone in the result.
        QCOMPARE(time->time.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        QCOMPARE(time->micros, micros);
    }

    void rejectsBadTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("month 13") << "2026-13-01T00:00:00.000";
        QTest::newRow("30 February") << "2026-02-30T00:00:00.000";
        // ISO 8601 has allowed 24:00 for the end of a day; here it must be refused, not carried
        // over to 6 January.
        QTest::newRow("hour 24") << "2026-01-05T24:00:00.000";
        QTest::newRow("trailing text") << "2026-01-05T09:10:11.000abc";
        QTest::newRow("empty fraction") << "2026-01-05T09:10:11.";
        QTest::newRow("two-digit year") << "26-01-05T09:10:11.000";
        // These characters count as digits in Unicode, so a check with QChar::isDigit would let
        // them through; only ASCII digits may pass.
        QTest::newRow("arabic digits") << "٢٠٢٦-01-05T09:10:11.000";
        // Years outside 0001 to 9999, however they are written.
        QTest::newRow("year 0000") << "0000-06-01T00:00:00.000";
        QTest::newRow("year +010000") << "+010000-01-01T00:00:00.000";
        QTest::newRow("year +999999") << "+999999-12-31T23:59:59.999";
        QTest::newRow("year -000001") << "-000001-01-01T00:00:00.000";
        QTest::newRow("year -999999") << "-999999-01-01T00:00:00.000";
        // The written year is in range, but the instant is 11:30 UTC on 1 January 10000, so the
        // range has to be checked after conversion to local time as well.
        QTest::newRow("instant that is year 10000 here") << "9999-12-31T23:30:00.000-12:00";
        // The opposite end: ten past midnight at +14:00 is still the previous day in Paris, which
        // lies before year 0001.
        QTest::newRow("instant that is year 0000 here") << "0001-01-01T00:10:00.000+14:00";
    }
    void rejectsBadTimes()
    {
        QFETCH(QString, text);
        QVERIFY(!parseLocalTime(text));
    }

    // Local times on days when the clocks change (Europe/Paris, set in main) read and write as the local
    // zone says, also through the per-day shortcut of a whole log.
    void daylightSavingDays_data()
    {
        QTest::addColumn<QDateTime>("time");
        // Paris clocks jump from 02:00 to 03:00 on this date. This time and the next row's are 2
        // ms apart yet have different offsets, so one offset for the whole date would put one of
        // them an hour off.
        QTest::newRow("before spring change") << QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59, 999));
        QTest::newRow("after spring change") << QDateTime(QDate(2026, 3, 29), QTime(3, 0, 0, 1));
        QTest::newRow("day after spring change") << QDateTime(QDate(2026, 3, 30), QTime(0, 30));
        QTest::newRow("autumn change, after") << QDateTime(QDate(2026, 10, 25), QTime(4, 15));
        QTest::newRow("summer") << QDateTime(QDate(2026, 7, 14), QTime(23, 59, 59, 999));
        QTest::newRow("winter") << QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    }
    void daylightSavingDays()
    {
        QFETCH(QDateTime, time);
        // One log holding every row's time, so the per-day cache sees all of them.
        QList<SessionRecord> records;
        // Repeats the rows of daylightSavingDays_data, because QFETCH gives only the current one;
        // a row added there belongs here too. The dates repeat, move forward and finally go back
        // from October to July and January, so a cached day is both reused and replaced.
        const QList<QDateTime> all = {
            QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59, 999)), QDateTime(QDate(2026, 3, 29), QTime(3, 0, 0, 1)),
            QDateTime(QDate(2026, 3, 30), QTime(0, 30)),          QDateTime(QDate(2026, 10, 25), QTime(4, 15)),
            QDateTime(QDate(2026, 7, 14), QTime(23, 59, 59, 999)), QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
        };
        // The 5 micros give each start a six-digit fraction while the ends keep three, so one log
        // mixes both lengths. addSecs counts elapsed time: 50 minutes after 01:59:59.999 on the
        // spring day reads 03:49:59.999.
        for (const QDateTime &t : all)
            records.append(makeRecord(LocalTime{t, 5}, LocalTime{t.addSecs(3000), 0}));
        records.append(makeRecord(LocalTime{time, 0}, LocalTime{time.addSecs(90), 0}));
        const SessionRecordsRead read = sessionRecordsFromJson(sessionRecordsToJson(records));
        QCOMPARE(read.records.size(), records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            // The instant and the reading are checked separately, since a time can be the right
            // instant and still show another date or clock time.
            QCOMPARE(read.records[i].startTime.epochMicros(), records[i].startTime.epochMicros());
            QCOMPARE(read.records[i].endTime.epochMicros(), records[i].endTime.epochMicros());
            QCOMPARE(read.records[i].startTime.time.date(), records[i].startTime.time.date());
            QCOMPARE(read.records[i].startTime.time.time(), records[i].startTime.time.time());
        }
        // 90 s truncates to 1 minute. In the row just before the spring change the two readings
        // are 61 min 30 s apart, so subtracting readings instead of instants would give 61.
        QCOMPARE(read.records.last().wholeMinutes(), 1);
        QCOMPARE(sessionRecordsToJson(read.records), sessionRecordsToJson(records));
    }

    // A reading in the repeated autumn hour is its first occurrence, and one in the skipped spring hour is
    // taken with the winter offset, whatever was converted just before (the C library's answer for such
    // readings depends on its previous conversion).
    void readingsInChangedHours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("utc");
        // What the parsed time shows when formatted again, which differs from the input only for
        // the skipped hour.
        QTest::addColumn<QString>("reading");
        // The first 02:40 is still summer time, two hours ahead of UTC, hence 00:40Z; the second
        // would be 01:40Z.
        QTest::newRow("repeated hour") << "2026-10-25T02:40:00.000" << "2026-10-25T00:40:00Z"
                                       << "2026-10-25T02:40:00.000";
        // With the winter offset of one hour, 02:30 becomes 01:30Z. By then summer time applies,
        // so the same instant reads 03:30.
        QTest::newRow("skipped hour") << "2026-03-29T02:30:00.000" << "2026-03-29T01:30:00Z"
                                      << "2026-03-29T03:30:00.000";
    }
    void readingsInChangedHours()
    {
        QFETCH(QString, text);
        QFETCH(QString, utc);
        QFETCH(QString, reading);
        const qint64 expected = QDateTime::fromString(utc, Qt::ISODate).toMSecsSinceEpoch() * 1000;
        // One time on each side of each change, so that both the summer and the winter offset have
        // been in use just before the reading under test.
        for (const char *before : {"2026-10-25T01:50:00.000", "2026-10-25T03:50:00.000", "2026-03-29T01:00:00.000",
                                   "2026-03-29T04:00:00.000"}) {
            // Called for its effect on the conversion that follows; the result only has to exist.
            QVERIFY(parseLocalTime(QString::fromLatin1(before)));
            const std::optional<LocalTime> alone = parseLocalTime(text);
            QVERIFY(alone);
            QCOMPARE(alone->epochMicros(), expected);
            QCOMPARE(formatLocalTime(*alone), reading);

            // The same pair again inside one record, with the other time as the start, so that
            // reading a whole log must agree with parsing the time alone.
            const QString log = QStringLiteral(R"([{"id":"1","startTime":"%1","endTime":"%2","type":"work",)"
                                               R"("completed":true}])")
                                    .arg(QString::fromLatin1(before), text);
            const SessionRecordsRead read = sessionRecordsFromJson(QStringView(log));
            QCOMPARE(read.records.size(), 1);
            QCOMPARE(read.records[0].endTime.epochMicros(), expected);
        }
    }

    void readsRecords_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("readable");
        // The number behind the SessionType value: 0 for work, 1 for shortBreak, 2 for longBreak.
        // Reordering the enumerators breaks these rows. In unreadable rows, type and completed are
        // fillers that are not compared.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("completed");
        // Shared by the readable rows, whose length is checked as 50 minutes; a readable row with
        // other times or an id other than "1" would fail in readsRecords.
        const QString t = QStringLiteral(R"("startTime":"2026-01-05T09:00:00.000","endTime":"2026-01-05T09:50:00.000")");
        QTest::newRow("work") << R"({"id":"1",)" + t + R"(,"type":"work","completed":true})" << true << 0 << true;
        QTest::newRow("short break, not completed")
            << R"({"id":"1",)" + t + R"(,"type":"shortBreak","completed":false})" << true << 1 << false;
        QTest::newRow("long break") << R"({"id":"1",)" + t + R"(,"type":"longBreak","completed":true})" << true << 2
                                    << true;
        QTest::newRow("keys in another order, extra key")
            << R"({"completed":true,"type":"work","x":1,)" + t + R"(,"id":"1"})" << true << 0 << true;
        // Type names are case-sensitive, and an unknown one makes the record unreadable instead of
        // falling back to a default.
        QTest::newRow("unknown type") << R"({"id":"1",)" + t + R"(,"type":"Work","completed":true})" << false << 0
                                      << false;
        // JSON types are not converted: a number is no id, and in the next row the text "true" is
        // no boolean.
        QTest::newRow("numeric id") << R"({"id":1,)" + t + R"(,"type":"work","completed":true})" << false << 0 << false;
        QTest::newRow("completed as text") << R"({"id":"1",)" + t + R"(,"type":"work","completed":"true"})" << false
                                           << 0 << false;
        QTest::newRow("missing end") << R"({"id":"1","startTime":"2026-01-05T09:00:00.000","type":"work","completed":true})"
                                     << false << 0 << false;
        QTest::newRow("bad start") << R"({"id":"1","startTime":"yesterday","endTime":"2026-01-05T09:50:00.000",)"
                                      R"("type":"work","completed":true})"
                                   << false << 0 << false;
        QTest::newRow("not an object") << R"("work")" << false << 0 << false;
        QTest::newRow("end in year +999999")
            << R"({"id":"1","startTime":"2026-01-05T09:00:00.000","endTime":"+999999-12-31T23:59:59.999",)"
               R"("type":"work","completed":true})"
            << false << 0 << false;
        QTest::newRow("start in year 0000")
            << R"({"id":"1","startTime":"0000-01-05T09:00:00.000","endTime":"2026-01-05T09:50:00.000",)"
               R"("type":"work","completed":true})"
            << false << 0 << false;
    }
    void readsRecords()
    {
        QFETCH(QString, element);
        QFETCH(bool, readable);
        QFETCH(int, type);
        QFETCH(bool, completed);
        const SessionRecordsRead read = sessionRecordsFromJson(("[" + element + "]").toUtf8());
        QVERIFY(read.isArray);
        QCOMPARE(read.records.size(), readable ? 1 : 0);
        // A bad element is left out of the records but counted, and the input still passes as an
        // array.
        QCOMPARE(read.unreadableCount, readable ? 0 : 1);
        if (readable) {
            QCOMPARE(int(read.records[0].type), type);
            QCOMPARE(read.records[0].completed, completed);
            QCOMPARE(read.records[0].id, QStringLiteral("1"));
            QCOMPARE(read.records[0].wholeMinutes(), 50);
        }
    }

    void notAnArray_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("object") << QByteArray(R"({"id":"1"})");
        // Starts like an array but never closes, so the first character alone must not decide
        // isArray.
        QTest::newRow("bad json") << QByteArray("[{");
        QTest::newRow("empty") << QByteArray();
    }
    void notAnArray()
    {
        QFETCH(QByteArray, json);
        const SessionRecordsRead read = sessionRecordsFromJson(json);
        QVERIFY(!read.isArray);
        QVERIFY(read.records.isEmpty());
    }

    void idsOfOtherTextWriteBackAsRead()
    {
        SessionRecord record = makeRecord(localAt(QDate(2026, 1, 5), QTime(9, 0)), localAt(QDate(2026, 1, 5), QTime(9, 50)));
        // The quote, backslash and newline need escaping in JSON, and the accented letter takes
        // more than one byte in UTF-8.
        record.id = QStringLiteral("a\"b\\c\né");
        const SessionRecordsRead read = sessionRecordsFromJson(sessionRecordsToJson({record}));
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records[0].id, record.id);
    }

    // The hour that the autumn change repeats (Europe/Paris, 25 October 2026: 03:00 summer time becomes
    // 02:00 winter time). Times are stored as local readings without an offset; a record whose end reads
    // earlier than its start by less than the change is read across the change.
    void autumnHour_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // A value of -1 marks a row whose exact length is left open. The cells need the qint64
        // cast because QTest requires the type of its column and does not convert an int.
        QTest::addColumn<qint64>("minutes");
        // An invalid QDateTime means that the start instant is not checked for that row.
        QTest::addColumn<QDateTime>("startInstant");
        // The start is 00:20 UTC in summer time and the end, taken in winter time, is 01:10 UTC,
        // which makes 50 minutes.
        QTest::newRow("02:20 summer to 02:10 winter: 50 min, not -10")
            << "2026-10-25T02:20:00.000" << "2026-10-25T02:10:00.000" << qint64(50)
            << QDateTime(QDate(2026, 10, 25), QTime(0, 20), Qt::UTC);
        // The end reads later than the start, so nothing in the record tells the first 02:40 from
        // the second, which are 50 and 110 minutes after the start.
        QTest::newRow("01:50 to 02:40, through the change: read as Qt reads it")
            << "2026-10-25T01:50:00.000" << "2026-10-25T02:40:00.000" << qint64(-1) << QDateTime();
        // The end reads 59 minutes earlier, just under the one-hour change, so it is still read
        // across it: 00:59 to 01:00 UTC.
        QTest::newRow("02:59 summer to 02:00 winter: 1 min")
            << "2026-10-25T02:59:00.000" << "2026-10-25T02:00:00.000" << qint64(1)
            << QDateTime(QDate(2026, 10, 25), QTime(0, 59), Qt::UTC);
        // Exactly 60 minutes back is not less than the change, so the record is not read across it
        // and its negative length counts as 0.
        QTest::newRow("an end an hour or more before the start stays 0")
            << "2026-10-25T02:30:00.000" << "2026-10-25T01:30:00.000" << qint64(0) << QDateTime();
        // Ten minutes backward, like the first row, but the clocks do not change on this date, so
        // the hour must not be added.
        QTest::newRow("an ordinary day's backward record stays 0")
            << "2026-10-20T10:20:00.000" << "2026-10-20T10:10:00.000" << qint64(0) << QDateTime();
    }
    void autumnHour()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, minutes);
        QFETCH(QDateTime, startInstant);
        const QString element = QStringLiteral(R"({"id":"1","startTime":"%1","endTime":"%2","type":"work","completed":true})")
                                    .arg(start, end);
        // The log's own form, and the same record in another key order (the general reader).
        const QString other = QStringLiteral(R"({"completed":true,"type":"work","endTime":"%2","startTime":"%1","id":"1"})")
                                  .arg(start, end);
        // Both forms must give the same result, so the handling of the repeated hour cannot live
        // in only one of the two readers.
        for (const QString &text : {element, other}) {
            const SessionRecordsRead read = sessionRecordsFromJson(("[" + text + "]").toUtf8());
            QCOMPARE(read.records.size(), 1);
            const SessionRecord &r = read.records.first();
            if (minutes >= 0)
                QCOMPARE(r.wholeMinutes(), minutes);
            else // Qt's own reading of times around the change; whatever it is, never below 0
                QVERIFY(r.wholeMinutes() >= 0);
            if (startInstant.isValid())
                QCOMPARE(r.startTime.time.toMSecsSinceEpoch(), startInstant.toMSecsSinceEpoch());
            // Written back, the record reads as it was stored.
            QCOMPARE(formatLocalTime(r.startTime), start);
            QCOMPARE(formatLocalTime(r.endTime), end);
        }
    }

    void wholeMinutesTruncate_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("30 s") << qint64(30'000'000) << qint64(0);
        // Rounding to the nearest minute would give 1 here; truncation gives 0.
        QTest::newRow("59 s") << qint64(59'000'000) << qint64(0);
        QTest::newRow("89 s") << qint64(89'000'000) << qint64(1);
        QTest::newRow("one microsecond short of a minute") << qint64(59'999'999) << qint64(0);
        QTest::newRow("59 min 59 s") << qint64(3'599'000'000) << qint64(59);
        // Truncation alone would give -1, so this row shows that negative lengths are raised to 0.
        QTest::newRow("backwards 89 s counts nothing") << qint64(-89'000'000) << qint64(0);
        QTest::newRow("backwards a day counts nothing") << qint64(-86'400'000'000) << qint64(0);
    }
    void wholeMinutesTruncate()
    {
        QFETCH(qint64, micros);
        QFETCH(qint64, minutes);
        const LocalTime start = localAt(QDate(2026, 1, 5), QTime(9, 0), 300);
        // The end is built by adding to the start's microseconds, because a QDateTime alone holds
        // milliseconds and could not express 59'999'999 micros.
        const SessionRecord record = makeRecord(start, LocalTime::fromEpochMicros(start.epochMicros() + micros));
        QCOMPARE(record.wholeMinutes(), minutes);
    }
};

// Written by hand in place of QTEST_MAIN so that the zone is set before any test makes a local
// time; expected values are built from local QDateTimes too.
int main(int argc, char *argv[])
{
    // A zone with daylight saving, so that the days when the clocks change are exercised.
    qputenv("TZ", "Europe/Paris");
    // Makes the C library take up the new TZ value, which qputenv by itself only stores in the
    // environment.
    tzset();
    SessionRecordTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionrecord.moc"
