#include "CrashLog.h"
#include "SupportMail.h"

#include <QTest>
#include <QUrlQuery>

namespace {

const QString sep = QString(56, QChar(0x2500));

const SupportMailFacts facts{QStringLiteral("1.4.2"), QStringLiteral("Linux"),
                             QStringLiteral("Debian GNU/Linux 12 (bookworm), kernel 6.1.0")};

// `count` entries whose error text is `text` repeated to about `size` characters; entry i says "entry i".
QString entries(int count, int size, const QString &text)
{
    QString log;
    for (int i = 0; i < count; ++i) {
        QString body;
        while (body.size() < size)
            body += text;
        log += sep + QStringLiteral("\nwhen    : 2026-01-01T00:00:00.000000\nerror   : entry %1 ").arg(i) + body
               + QStringLiteral("\n(no stack trace)\n\n");
    }
    return log;
}

QString queryValue(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// A crash entry as the log holds one: a fatal signal and `frames` lines of stack trace.
QString crashEntry(int frames,
                   const QString &error = QStringLiteral("fatal signal SIGSEGV (invalid memory access) at 0x0"))
{
    QString trace;
    for (int i = 0; i < frames; ++i)
        trace += QStringLiteral("OrliskFocus(_ZN10FocusTimer4tickEv+0x%1) [0x55d1c3a%1]\n").arg(0x1a019d + i, 0, 16);
    const CrashLog::Identity identity{QStringLiteral("1.4.2"), QStringLiteral("linux"),
                                      QStringLiteral("Debian GNU/Linux 12 (bookworm), kernel 6.1.0")};
    return CrashLog::formatEntry(identity, {QDateTime(QDate(2026, 5, 4), QTime(9, 15, 2, 123)), 456}, error, trace,
                                 QString());
}

// The log's part of a mail body: between the two line feeds at its start and the footer.
QString logPart(const QString &body)
{
    const qsizetype end = body.indexOf(u"\n\n---\nOrlisk Focus ");
    return end < 2 ? QString() : body.mid(2, end - 2);
}

const QString trimmed = QStringLiteral("(older entries trimmed)\n\n");
const QString cut = QStringLiteral("(rest of the entry cut)\n");

} // namespace

class SupportMailTest : public QObject
{
    Q_OBJECT

private slots:
    // Subject and body as they are meant, through the encoded link and back.
    void roundTrip()
    {
        const QString log = entries(1, 30, QStringLiteral("a+b=c&d?#%  سلام ")); // characters that need encoding
        const SupportMail mail = composeSupportMail(facts, QStringLiteral("Crash report"), log);
        QVERIFY(!mail.shortened);
        const QUrl back = QUrl::fromEncoded(mail.link.toEncoded(), QUrl::StrictMode);
        QVERIFY(back.isValid());
        QCOMPARE(back.scheme(), QStringLiteral("mailto"));
        QCOMPARE(back.path(), supportEmailAddress());
        QCOMPARE(queryValue(back, QStringLiteral("subject")), QStringLiteral("[Focus \u00B7 Linux] Crash report"));
        const QString body = QStringLiteral("\n\n") + log
                             + QStringLiteral("\n\n---\nOrlisk Focus 1.4.2 \u00B7 Linux\n"
                                              "Debian GNU/Linux 12 (bookworm), kernel 6.1.0\n"
                                              "(Please keep these lines \u2014 they tell us which build to look at.)");
        QCOMPARE(queryValue(back, QStringLiteral("body")), body);
        // What RFC 6068 allows in a header field goes as it is; "+" does not (some read it as a blank).
        QVERIFY(mail.link.toEncoded().contains("when%20%20%20%20:%202026-01-01T00:00:00.000000"));
        QVERIFY(mail.link.toEncoded().contains("a%2Bb%3Dc%26d%3F%23%25"));

        // Without a log (the contact channel) the body is the footer alone.
        const SupportMail plain = composeSupportMail(facts, QStringLiteral("Hello"), std::nullopt);
        QCOMPARE(queryValue(plain.link, QStringLiteral("body")), body.mid(2 + log.size()));
        QCOMPARE(subjectTag(QStringLiteral("Windows")), QStringLiteral("[Focus \u00B7 Windows]"));
    }

    // A report that fits the link goes in whole, without the trimmed line.
    void wholeReport_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<qsizetype>("limit");
        const QString oneCrash = crashEntry(16); // 1,236 characters
        QVERIFY(oneCrash.size() > 1200);
        QTest::newRow("one crash with a stack trace") << oneCrash << maxMailLinkLength;
        QTest::newRow("three small entries") << entries(3, 20, QStringLiteral("y")) << maxMailLinkLength;
        QTest::newRow("a trimmed report of 6000 characters")
            << reportTail(entries(12, 500, QStringLiteral("x"))) << maxMailLinkLength;
        QTest::newRow("one small entry, Windows bound") << entries(1, 20, QStringLiteral("y")) << qsizetype(2000);
    }

    void wholeReport()
    {
        QFETCH(QString, log);
        QFETCH(qsizetype, limit);
#ifdef Q_OS_WIN
        if (limit > 2000)
            QSKIP("Windows keeps mail links to 2,000 characters");
#endif
        const SupportMail mail = composeSupportMail(facts, QStringLiteral("Crash report"), log, limit);
        QVERIFY(!mail.shortened);
        QVERIFY(mail.link.toEncoded().size() <= limit);
        QCOMPARE(logPart(queryValue(mail.link, QStringLiteral("body"))), log);
    }

    // A report longer than the link holds: the newest whole entries that fit after the trimmed line, or, when
    // not even the newest fits, its first lines that fit down to the error line at least; the link stays within
    // its limit, and one more entry or line would not have fitted.
    void shortenedReport_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QString>("shape"); // "entries", "head" (first lines of the only entry), "older+head", "none"
        QTest::newRow("one crash, Windows bound") << crashEntry(16) << qsizetype(2000) << "head";
        QTest::newRow("three small entries, Windows bound")
            << entries(3, 20, QStringLiteral("y")) << qsizetype(2000) << "entries";
        QTest::newRow("English, 6000 characters, Windows bound")
            << reportTail(entries(12, 500, QStringLiteral("x"))) << qsizetype(2000) << "entries";
        // Arabic grows about six times when encoded (two bytes each, three characters a byte): an error line of
        // 500 characters takes more than the whole link.
        QTest::newRow("Arabic, 6000 characters, Windows bound")
            << reportTail(entries(12, 500, QStringLiteral("خطأ "))) << qsizetype(2000) << "none";
        QTest::newRow("one short entry among long ones")
            << entries(3, 1500, QStringLiteral("x")) + entries(1, 20, QStringLiteral("y")) << qsizetype(2000)
            << "entries";
        QTest::newRow("a long crash after short ones")
            << entries(2, 20, QStringLiteral("y")) + crashEntry(30) << qsizetype(2000) << "older+head";
        QTest::newRow("an error line too long for any link")
            << crashEntry(3, QString(3000, u'e')) << qsizetype(2000) << "none";
        QTest::newRow("many crashes, Linux bound") << entries(40, 2000, QStringLiteral("خطأ ")) << qsizetype(65536)
                                                   << "entries";
    }

    void shortenedReport()
    {
        QFETCH(QString, log);
        QFETCH(qsizetype, limit);
        QFETCH(QString, shape);
        const QString label = QStringLiteral("تقرير عطل");
        const SupportMail mail = composeSupportMail(facts, label, log, limit);
        QVERIFY(mail.shortened);
        const QByteArray encoded = mail.link.toEncoded();
        QVERIFY2(encoded.size() <= limit, QByteArray::number(encoded.size()));
        const QString body = queryValue(mail.link, QStringLiteral("body"));
        QVERIFY(body.endsWith(u"they tell us which build to look at.)"));
        const QString part = logPart(body);
        // Would `more` in the body have made the link too long?
        const auto tooLong = [&](const QString &more) {
            return composeSupportMail(facts, label, more, 1 << 20).link.toEncoded().size() > limit;
        };

        if (shape == u"none") {
            QVERIFY(part.isEmpty());
            return;
        }
        if (shape == u"entries") {
            QVERIFY(part.startsWith(trimmed + sep));
            const QString kept = part.mid(trimmed.size());
            QVERIFY(log.endsWith(kept));
            QVERIFY(kept.count(sep) >= 1);
            const qsizetype previous = log.lastIndexOf(sep, log.size() - kept.size() - 1);
            QVERIFY(previous >= 0);
            QVERIFY(tooLong(trimmed + log.mid(previous)));
            return;
        }
        // The first lines of the newest entry, down to its error line at least, then the cut line.
        const bool older = shape == u"older+head";
        QCOMPARE(part.startsWith(trimmed), older);
        const QString head = part.mid(older ? trimmed.size() : 0);
        QVERIFY(head.endsWith(cut));
        const QString lines = head.chopped(cut.size());
        const QString newest = log.mid(log.lastIndexOf(sep));
        QVERIFY(newest.startsWith(lines));
        QVERIFY(lines.endsWith(u'\n'));
        QVERIFY(lines.contains(u"\nerror   : "));
        QVERIFY(lines.size() < newest.size());
        const QString nextLine = newest.mid(lines.size()).section(u'\n', 0, 0) + u'\n';
        QVERIFY(tooLong((older ? trimmed : QString()) + lines + nextLine + cut));
    }
};

QTEST_GUILESS_MAIN(SupportMailTest)
#include "tst_supportmail.moc"
