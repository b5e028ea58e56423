#include "FakeClock.h"
#include "PreferenceStore.h"
#include "SystemClock.h"
#include "ThoughtList.h"
#include "ThoughtModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

const LocalTime noon = localAt(QDate(2026, 3, 4), QTime(12, 0));

void openNow(PreferenceStore &store)
{
    QFuture<void> opened = store.open();
    QTRY_VERIFY(opened.isFinished());
    opened.waitForFinished();
}

struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("preferences.json"));
    PreferenceStore store{path};
    FakeClock clock{noon};
    QStringList copied;

    explicit Fixture(const std::optional<QString> &stored = std::nullopt)
    {
        openNow(store);
        if (stored) {
            std::optional<bool> written;
            store.setString(ThoughtList::storeKey, *stored, [&written](bool ok) { written = ok; });
            QTRY_VERIFY(written.has_value());
        }
    }
    [[nodiscard]] ThoughtList::Copier copier()
    {
        return [this](const QString &text) { copied << text; };
    }
    [[nodiscard]] std::optional<QString> stored() const { return store.getString(ThoughtList::storeKey); }
    // What a fresh start would read from the disk.
    [[nodiscard]] std::optional<QString> storedOnDisk() const
    {
        PreferenceStore again(path);
        openNow(again);
        return again.getString(ThoughtList::storeKey);
    }
    [[nodiscard]] QStringList asideFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("thoughts-unreadable-*")}, QDir::Files);
    }
};

// Runs `change` with a completion and waits for it; its outcome.
bool waitFor(const std::function<void(ThoughtList::Done)> &change)
{
    std::optional<bool> outcome;
    change([&outcome](bool ok) { outcome = ok; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 5000))
        return false;
    return *outcome;
}

// Waits until every write made so far reached the disk.
void settle(PreferenceStore &store)
{
    std::optional<bool> written;
    store.setBool(QStringLiteral("probe"), true, [&written](bool ok) { written = ok; });
    QTRY_VERIFY(written.has_value());
}

QStringList textsOf(const QList<Thought> &thoughts)
{
    QStringList texts;
    for (const Thought &t : thoughts)
        texts << t.text;
    return texts;
}

QStringList storedTexts(const std::optional<QString> &stored)
{
    QStringList texts;
    if (!stored)
        return texts;
    for (const QJsonValue &v : QJsonDocument::fromJson(stored->toUtf8()).array())
        texts << v.toObject().value(QStringLiteral("text")).toString();
    return texts;
}

} // namespace

class ThoughtListTest : public QObject
{
    Q_OBJECT

private slots:
    // What addThought keeps of a text: trimmed, then its first 2000 code units, never half a character,
    // and no blanks left at the end by the cut.
    void addKeepsTrimmedTextOfAtMost2000_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString body2500 = QString(2500, u'x');
        QTest::newRow("plain") << "Call the plumber" << "Call the plumber";
        QTest::newRow("blanks around") << "  \t Buy milk \n " << "Buy milk";
        QTest::newRow("2500 characters after blanks") << "   " + body2500 + "  " << QString(2000, u'x');
        QTest::newRow("exactly 2000") << QString(2000, u'y') << QString(2000, u'y');
        QTest::newRow("blanks at the cut") << QString(1997, u'z') + "   more" << QString(1997, u'z');
        // A surrogate pair across the cut goes whole: 1999 code units remain.
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("pair across the cut") << QString(1999, u'a') + pair + "tail" << QString(1999, u'a');
        QTest::newRow("pair before the cut") << QString(1998, u'a') + pair + "tail" << QString(1998, u'a') + pair;
    }
    void addKeepsTrimmedTextOfAtMost2000()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture fx;
        ThoughtList list(fx.store, fx.clock);
        QSignalSpy changed(&list, &ThoughtList::thoughtsChanged);
        QVERIFY(waitFor([&](ThoughtList::Done done) { QVERIFY(list.addThought(typed, std::move(done))); }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.thoughts().first().text, kept);
        QCOMPARE(list.thoughts().first().at, noon);
        QCOMPARE(storedTexts(fx.storedOnDisk()), QStringList{kept});
    }

    // White space only: no change, no notification, nothing written (not even an empty list).
    void blankTextChangesAndWritesNothing()
    {
        Fixture fx;
        ThoughtList list(fx.store, fx.clock);
        QSignalSpy changed(&list, &ThoughtList::thoughtsChanged);
        QSignalSpy saved(&list, &ThoughtList::thoughtSaved);
        for (const QString &blank : {QStringLiteral("   "), QString(), QStringLiteral("\n\t\u3000")})
            QVERIFY(!list.addThought(blank));
        settle(fx.store);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(list.count(), 0);
        QVERIFY(!fx.storedOnDisk().has_value());
    }

    // Ids: the microseconds of the moment and the run's sequence; the same microsecond twice gives
    // consecutive numbers. The newest is first in memory and in the stored array, in the stored form.
    void idsAndOrder()
    {
        Fixture fx;
        fx.clock.current = localAt(QDate(2026, 3, 4), QTime(9, 7, 5, 120), 250);
        ThoughtList list(fx.store, fx.clock);
        QSignalSpy saved(&list, &ThoughtList::thoughtSaved);
        QVERIFY(list.addThought(QStringLiteral("first")));
        QVERIFY(list.addThought(QStringLiteral("second")));
        const QList<Thought> thoughts = list.thoughts();
        QCOMPARE(textsOf(thoughts), (QStringList{"second", "first"}));
        const QString micros = QString::number(fx.clock.current.epochMicros());
        const QStringList newer = thoughts[0].id.split(u'-');
        const QStringList older = thoughts[1].id.split(u'-');
        QCOMPARE(newer.size(), 2);
        QCOMPARE(newer[0], micros);
        QCOMPARE(older[0], micros);
        QCOMPARE(newer[1].toULongLong(), older[1].toULongLong() + 1);

        QTRY_COMPARE(saved.count(), 2);
        for (const QList<QVariant> &s : saved)
            QVERIFY(s.at(1).toBool());
        const QString expected = QStringLiteral(R"([{"id":"%1","text":"second","at":"2026-03-04T09:07:05.120250"},)"
                                                R"({"id":"%2","text":"first","at":"2026-03-04T09:07:05.120250"}])")
                                     .arg(thoughts[0].id, thoughts[1].id);
        QCOMPARE(fx.storedOnDisk(), expected);

        // A new start reads the same list back.
        ThoughtList again(fx.store, fx.clock);
        QCOMPARE(again.thoughts(), thoughts);
    }

    // Undo after a delete: the old place; after a clear, the start; an id already there: nothing.
    void removeAndRestore()
    {
        Fixture fx;
        ThoughtList list(fx.store, fx.clock);
        for (const char *text : {"a", "b", "c"})
            QVERIFY(list.addThought(QString::fromLatin1(text)));
        QCOMPARE(textsOf(list.thoughts()), (QStringList{"c", "b", "a"}));
        const Thought middle = list.thoughts().at(1);
        QSignalSpy changed(&list, &ThoughtList::thoughtsChanged);

        list.removeThought(middle.id);
        QCOMPARE(textsOf(list.thoughts()), (QStringList{"c", "a"}));
        list.restoreThought(middle, 1);
        QCOMPARE(textsOf(list.thoughts()), (QStringList{"c", "b", "a"}));
        QCOMPARE(list.thoughts().at(1), middle);
        QCOMPARE(changed.count(), 2);

        list.restoreThought(middle, 0); // already there
        list.removeThought(QStringLiteral("no-such-id"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(textsOf(list.thoughts()), (QStringList{"c", "b", "a"}));

        // Through QML's form of a thought, after a clear: at position 0 whatever the old index.
        const QVariantMap item = list.thoughtItems().at(2).toMap();
        list.clearThoughts();
        QCOMPARE(list.count(), 0);
        list.restoreThought(item, 2);
        QCOMPARE(textsOf(list.thoughts()), QStringList{"a"});
        QCOMPARE(list.thoughts().first().id, item.value("id").toString());
        settle(fx.store);
        QCOMPARE(storedTexts(fx.storedOnDisk()), QStringList{"a"});
    }

    // The rows of a page follow the list one change at a time: just the rows that came or went, never a
    // reset; the roles give each thought, and the list's end empties the rows.
    void modelFollowsTheListByRows()
    {
        Fixture fx;
        auto list = std::make_unique<ThoughtList>(fx.store, fx.clock);
        for (const char *text : {"a", "b", "c", "d", "e"})
            QVERIFY(list->addThought(QString::fromLatin1(text)));
        ThoughtModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setList(list.get());
        QStringList changes;
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&changes](const QModelIndex &, int first, int last) { changes << QStringLiteral("+%1..%2").arg(first).arg(last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&changes](const QModelIndex &, int first, int last) { changes << QStringLiteral("-%1..%2").arg(first).arg(last); });
        connect(&model, &QAbstractItemModel::modelReset, this, [&changes] { changes << QStringLiteral("reset"); });
        const auto texts = [&model] {
            QStringList found;
            for (int row = 0; row < model.rowCount(); ++row)
                found << model.data(model.index(row), ThoughtModel::TextRole).toString();
            return found;
        };
        QCOMPARE(texts(), (QStringList{"e", "d", "c", "b", "a"}));
        QCOMPARE(model.data(model.index(1), ThoughtModel::TimeLabelRole).toString(), QStringLiteral("12:00"));

        const QVariantMap third = model.get(2);
        QCOMPARE(third.value("id").toString(), list->thoughts().at(2).id);
        QCOMPARE(third.value("text").toString(), QStringLiteral("c"));
        list->removeThought(third.value("id").toString());
        list->restoreThought(third, 2);
        list->addThought(QStringLiteral("f"));
        list->removeThought(list->thoughts().last().id);
        list->removeThought(list->thoughts().first().id);
        QCOMPARE(texts(), (QStringList{"e", "d", "c", "b"}));
        list->clearThoughts();
        QCOMPARE(changes, (QStringList{"-2..2", "+2..2", "+0..0", "-5..5", "-0..0", "-0..3"}));

        changes.clear();
        list->addThought(QStringLiteral("g"));
        list->addThought(QStringLiteral("h"));
        QCOMPARE(texts(), (QStringList{"h", "g"}));
        settle(fx.store);
        list.reset();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(changes, (QStringList{"+0..0", "+0..0", "-0..1"}));
        QVERIFY(model.get(0).isEmpty());
    }

    // Loading: readable elements are kept in stored order, the others skipped.
    void loadSkipsUnreadableElements_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("keptAside");
        const QString ok = R"({"id":"1-0","text":"kept","at":"2026-03-04T12:00:00.000"})";
        QTest::newRow("one without id") << "[{\"text\":\"no id\",\"at\":\"2026-03-04T12:00:00.000\"}," + ok + "]"
                                        << QStringList{"kept"} << true;
        QTest::newRow("text not a string") << R"([{"id":"2-0","text":5,"at":"2026-03-04T12:00:00.000"},)" + ok + "]"
                                           << QStringList{"kept"} << true;
        QTest::newRow("missing at") << R"([{"id":"2-0","text":"x"},)" + ok + "]" << QStringList{"kept"} << true;
        QTest::newRow("unparsable at") << R"([{"id":"2-0","text":"x","at":"yesterday"},)" + ok + "]"
                                       << QStringList{"kept"} << true;
        QTest::newRow("not an object") << "[7," + ok + "]" << QStringList{"kept"} << true;
        QTest::newRow("all readable") << "[" + ok + "]" << QStringList{"kept"} << false;
        QTest::newRow("empty array") << "[]" << QStringList{} << false;
        // Values that read as no thoughts at all.
        QTest::newRow("an at that is a number") << R"([{"id":"2-0","text":"x","at":5},)" + ok + "]" << QStringList{}
                                                << true;
        QTest::newRow("not JSON") << "[{\"id\":" << QStringList{} << true;
        QTest::newRow("an object") << R"({"id":"1-0"})" << QStringList{} << true;
        QTest::newRow("empty text") << "" << QStringList{} << false;
    }
    void loadSkipsUnreadableElements()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, texts);
        QFETCH(bool, keptAside);
        Fixture fx(stored);
        ThoughtList list(fx.store, fx.clock);
        QCOMPARE(textsOf(list.thoughts()), texts);
        QCOMPARE(textsOf(list.loadThoughts()), texts);
        // Nothing is written until the next change.
        settle(fx.store);
        QCOMPARE(fx.storedOnDisk(), stored);
        QVERIFY(fx.asideFiles().isEmpty());

        // The next change keeps the unreadable value aside, byte for byte, before writing the list.
        QVERIFY(waitFor([&](ThoughtList::Done done) { list.addThought(QStringLiteral("new"), std::move(done)); }));
        QCOMPARE(storedTexts(fx.storedOnDisk()), QStringList{"new"} + texts);
        const QStringList aside = fx.asideFiles();
        QCOMPARE(aside.size(), keptAside ? 1 : 0);
        if (keptAside) {
            QFile file(fx.dir.filePath(aside.first()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), stored.toUtf8());
            QCOMPARE(QFileInfo(list.keptAsidePath()).fileName(), aside.first());
            // Once only: later changes write as usual.
            QVERIFY(waitFor([&](ThoughtList::Done done) { list.addThought(QStringLiteral("newer"), std::move(done)); }));
            QCOMPARE(fx.asideFiles().size(), 1);
        }
    }

    // Changes that come while the unreadable value is being kept aside all end in one write of the last
    // list; the stored value is untouched until the copy exists.
    void changesDuringTheCopyShareOneWrite()
    {
        const QString stored = QStringLiteral("not json");
        Fixture fx(stored);
        ThoughtList list(fx.store, fx.clock);
        int finished = 0;
        list.addThought(QStringLiteral("one"), [&finished](bool ok) { finished += ok; });
        list.addThought(QStringLiteral("two"), [&finished](bool ok) { finished += ok; });
        QCOMPARE(fx.stored(), stored);
        QTRY_COMPARE(finished, 2);
        QCOMPARE(storedTexts(fx.storedOnDisk()), (QStringList{"two", "one"}));
        QCOMPARE(fx.asideFiles().size(), 1);
    }

    // A write that fails keeps the thought in memory and says so.
    void failedWriteKeepsTheThought()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        PreferenceStore store(folder + QStringLiteral("/preferences.json"));
        openNow(store);
        FakeClock clock(noon);
        ThoughtList list(store, clock);
        // The folder goes and a file takes its name: no write can reach the disk now.
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QSignalSpy failed(&list, &ThoughtList::saveFailed);
        QSignalSpy saved(&list, &ThoughtList::thoughtSaved);
        QVERIFY(list.addThought(QStringLiteral("keep me")));
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(1).toBool(), false);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(textsOf(list.thoughts()), QStringList{"keep me"});
        QVERIFY(!ThoughtList::saveFailedText().isEmpty());
    }

    void timeLabel_data()
    {
        QTest::addColumn<LocalTime>("at");
        QTest::addColumn<QString>("label");
        QTest::newRow("today") << localAt(QDate(2026, 3, 4), QTime(21, 5)) << "21:05";
        QTest::newRow("today, early") << localAt(QDate(2026, 3, 4), QTime(9, 7, 59)) << "09:07";
        QTest::newRow("yesterday") << localAt(QDate(2026, 3, 3), QTime(21, 5)) << "3/3  21:05";
        QTest::newRow("another month") << localAt(QDate(2026, 12, 25), QTime(0, 0)) << "25/12  00:00";
        QTest::newRow("the same day a year before") << localAt(QDate(2025, 3, 4), QTime(8, 30)) << "4/3  08:30";
    }
    void timeLabel()
    {
        QFETCH(LocalTime, at);
        QFETCH(QString, label);
        Fixture fx;
        fx.clock.current = localAt(QDate(2026, 3, 4), QTime(23, 59));
        ThoughtList list(fx.store, fx.clock);
        QCOMPARE(list.timeLabel(Thought{QStringLiteral("1-0"), QStringLiteral("x"), at}), label);
    }

    void copyGoesToTheClipboard()
    {
        Fixture fx;
        ThoughtList list(fx.store, fx.clock, fx.copier());
        QVERIFY(list.copyText(QStringLiteral("to copy")));
        QCOMPARE(fx.copied, QStringList{"to copy"});
        ThoughtList without(fx.store, fx.clock);
        QVERIFY(!without.copyText(QStringLiteral("nowhere")));
    }

    // A program killed while it saves leaves the old list or the new one, never a broken or mixed one: the
    // child adds a thought after another, and the list a new start reads is each time one the child had
    // right after some change.
    void killDuringASaveLeavesOldOrNew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        auto *rng = QRandomGenerator::global();
        int previous = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--jot-forever"), path});
            QVERIFY(child.waitForReadyRead(10000)); // the child says when its first list reached the disk
            QTest::qWait(int(rng->bounded(5, 120)));
            child.kill();
            child.waitForFinished();

            PreferenceStore store(path);
            openNow(store);
            QVERIFY2(store.setAsidePath().isEmpty(), "the store file was found broken");
            FakeClock clock(noon);
            ThoughtList list(store, clock);
            const QList<Thought> thoughts = list.thoughts();
            QVERIFY(!thoughts.isEmpty());
            QVERIFY(QDir(dir.path()).entryList({QStringLiteral("thoughts-unreadable-*")}, QDir::Files).isEmpty());
            // Newest first: "n", "n-1", ..., "1", each 1500 characters long, every one whole.
            const int n = int(thoughts.size());
            QVERIFY(n >= previous);
            for (int i = 0; i < n; ++i) {
                const QString number = QString::number(n - i);
                QCOMPARE(thoughts[i].text.left(number.size() + 1), number + u':');
                QCOMPARE(thoughts[i].text.size(), 1500);
            }
            previous = n;
        }
    }
};

// Child mode: add thoughts "1:...", "2:...", ... to the list at `path` as fast as it can until killed, the
// store coalescing the writes; says "saved" once the first write reached the disk.
static int jotForever(const QString &path)
{
    PreferenceStore store(path);
    QFuture<void> opened = store.open();
    while (!opened.isFinished())
        QCoreApplication::processEvents();
    SystemClock clock;
    ThoughtList list(store, clock);
    bool announced = false;
    bool failed = false;
    for (int i = list.count() + 1;; ++i) {
        const QString prefix = QString::number(i) + u':';
        list.addThought(prefix + QString(1500 - prefix.size(), QChar(u'a' + i % 26)), [&](bool ok) {
            failed = failed || !ok;
            if (ok && !announced) {
                std::fputs("saved\n", stdout);
                std::fflush(stdout);
                announced = true;
            }
        });
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (failed)
            return 3;
    }
}

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--jot-forever") {
        QCoreApplication app(argc, argv);
        return jotForever(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    ThoughtListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_thoughtlist.moc"
