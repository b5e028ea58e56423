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

        // Without a log (the contact channel) the body is the footer alone.
        const SupportMail plain = composeSupportMail(facts, QStringLiteral("Hello"), std::nullopt);
        QCOMPARE(queryValue(plain.link, QStringLiteral("body")), body.mid(2 + log.size()));
        QCOMPARE(subjectTag(QStringLiteral("Windows")), QStringLiteral("[Focus \u00B7 Windows]"));
    }

    // However long the report, the link stays within the limit and carries the newest entries that fit, whole.
    void linkStaysUnderTheLimit_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("minimumEntries");
        // Arabic grows about six times when encoded (two bytes each, three characters a byte).
        QTest::newRow("English, 6000 characters") << reportTail(entries(12, 500, QStringLiteral("x"))) << 1;
        QTest::newRow("Arabic, 6000 characters") << reportTail(entries(12, 500, QStringLiteral("خطأ "))) << 0;
        QTest::newRow("one short entry among long ones")
            << entries(3, 1500, QStringLiteral("x")) + entries(1, 20, QStringLiteral("y")) << 1;
        QTest::newRow("a single huge entry") << entries(1, 5000, QStringLiteral("z")) << 0;
    }

    void linkStaysUnderTheLimit()
    {
        QFETCH(QString, log);
        QFETCH(int, minimumEntries);
        const SupportMail mail = composeSupportMail(facts, QStringLiteral("تقرير عطل"), log);
        QVERIFY(mail.shortened);
        const QByteArray encoded = mail.link.toEncoded();
        QVERIFY2(encoded.size() <= maxMailLinkLength, QByteArray::number(encoded.size()));

        const QString body = queryValue(mail.link, QStringLiteral("body"));
        QVERIFY(body.endsWith(u"they tell us which build to look at.)"));
        const int kept = int(body.count(sep));
        QVERIFY(kept >= minimumEntries);
        if (kept > 0) {
            // The newest entries, whole, after the trimmed line.
            QVERIFY(body.startsWith(QStringLiteral("\n\n(older entries trimmed)\n\n") + sep));
            const QString logPart = body.mid(body.indexOf(sep), body.indexOf(u"\n\n---\nOrlisk Focus") - body.indexOf(sep));
            QVERIFY(log.endsWith(logPart));
            // One more entry would not have fitted.
            const qsizetype previous = log.lastIndexOf(sep, log.size() - logPart.size() - 1);
            if (previous >= 0) {
                const QString more = QStringLiteral("(older entries trimmed)\n\n") + log.mid(previous);
                const SupportMail bigger = composeSupportMail(facts, QStringLiteral("تقرير عطل"), more, 1 << 20);
                QVERIFY(bigger.link.toEncoded().size() > maxMailLinkLength);
            }
        }
    }
};

QTEST_GUILESS_MAIN(SupportMailTest)
#include "tst_supportmail.moc"
