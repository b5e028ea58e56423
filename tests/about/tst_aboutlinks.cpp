#include "AboutAddresses.h"
#include "AboutLinks.h"
#include "InterfaceLanguage.h"
#include "SupportMail.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

// The about panel's addresses and what its cards hand to the system, with recording outlets in place of the
// system's link opener, clipboard and share dialog.
namespace {

const QString site = QStringLiteral(ORLISK_SITE_URL);

struct Fixture
{
    explicit Fixture(AppLang lang = AppLang::en, QString version = QStringLiteral("3.0.1"))
        : language(lang)
        , links({.openLink = [this](const QUrl &url) { opened.append(url); return openable; },
                 .copyToClipboard = [this](const QString &text) { copied.append(text); },
                 .systemShare = {},
                 .readVersion = [version] { return version; },
                 .language = [this] { return language; }},
                QStringLiteral("Linux"), QStringLiteral("Test OS 1"))
    {
        InterfaceLanguage::apply(lang, nullptr);
    }
    ~Fixture() { InterfaceLanguage::apply(AppLang::en, nullptr); }

    // Reads the version and waits for it.
    void readVersion()
    {
        QSignalSpy changed(&links, &AboutLinks::versionTextChanged);
        links.readVersion();
        QVERIFY(changed.wait());
    }
    [[nodiscard]] QUrl lastOpened() const { return opened.isEmpty() ? QUrl() : opened.last(); }

    AppLang language;
    bool openable = true;
    QList<QUrl> opened;
    QStringList copied;
    AboutLinks links;
};

QString queryValue(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

class AboutLinksTest : public QObject
{
    Q_OBJECT

private slots:
    // The site and the program's page carry the language's prefix; the legal pages never do.
    void addressesByLanguage_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("en") << AppLang::en << "";
        QTest::newRow("fr") << AppLang::fr << "/fr";
        QTest::newRow("ar") << AppLang::ar << "/ar";
    }

    void addressesByLanguage()
    {
        QFETCH(AppLang, lang);
        QFETCH(QString, prefix);
        Fixture f(lang);
        QCOMPARE(AboutAddresses::siteUrl(lang), QUrl(site + prefix));
        QCOMPARE(AboutAddresses::appPageUrl(lang), QUrl(site + prefix + "/apps/focus/"));

        f.links.openSite();
        f.links.openTerms();
        f.links.openPrivacy();
        QCOMPARE(f.opened, (QList<QUrl>{QUrl(site + prefix + "/"), QUrl(site + "/legal/terms.html"),
                                        QUrl(site + "/legal/privacy.html")}));
        for (const QUrl &url : std::as_const(f.opened)) {
            QVERIFY(url.isValid());
            QCOMPARE(url.scheme(), QStringLiteral("https"));
        }
        QCOMPARE(f.links.siteHost(), QUrl(site).host());
    }

    // The recommendation and its subject follow the interface language; the address is the program's page in
    // the settings' language.
    void shareTextAndSubject_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("subject");
        QTest::newRow("en") << AppLang::en
                            << "I use Orlisk Focus to stay focused — timed work sessions, breaks and honest stats. "
                               "Try it:\n" + site + "/apps/focus/"
                            << "Orlisk Focus";
        QTest::newRow("fr") << AppLang::fr
                            << QStringLiteral("J'utilise Orlisk Focus pour rester concentré — sessions de travail "
                                              "minutées, pauses et vraies statistiques. Essayez-le :\n")
                                   + site + "/fr/apps/focus/"
                            << "Orlisk Focus";
        QTest::newRow("ar") << AppLang::ar
                            << QStringLiteral("بستخدم أورليسك فوكس للتركيز — جلسات شغل وراحات وإحصائيات. جرّبه:\n")
                                   + site + "/ar/apps/focus/"
                            << QStringLiteral("أورليسك فوكس");
    }

    void shareTextAndSubject()
    {
        QFETCH(AppLang, lang);
        QFETCH(QString, text);
        QFETCH(QString, subject);
        Fixture f(lang);
        QSignalSpy sheet(&f.links, &AboutLinks::shareSheetRequested);
        f.links.shareApp();
        QCOMPARE(sheet.size(), 1);
        QCOMPARE(sheet.first().at(0).toString(), text);
        QCOMPARE(sheet.first().at(1).toString(), subject);

        // The sheet's buttons: the text on the clipboard, or in a new mail to nobody in particular.
        f.links.copyText(text);
        QCOMPARE(f.copied, QStringList{text});
        f.links.mailText(subject, text);
        const QUrl mail = f.lastOpened();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QString());
        QCOMPARE(queryValue(mail, "subject"), subject);
        QCOMPARE(queryValue(mail, "body"), text);
    }

    // A system share dialog that takes the text leaves the program's sheet closed; one that refuses opens it.
    void systemShareFirst()
    {
        for (const bool taken : {true, false}) {
            QStringList handed;
            AboutLinks links({.systemShare = [&](const QString &text, const QString &subject) {
                                  handed << text << subject;
                                  return taken;
                              }},
                             QStringLiteral("Windows"), QStringLiteral("Test OS"));
            QSignalSpy sheet(&links, &AboutLinks::shareSheetRequested);
            links.shareApp();
            QCOMPARE(handed, (QStringList{AboutLinks::shareText(AppLang::en), QStringLiteral("Orlisk Focus")}));
            QCOMPARE(sheet.size(), taken ? 0 : 1);
        }
    }

    // The mail to support: the subject's tag and label, a body that starts with the footer so the user writes
    // above it, and the version once it has been read.
    void supportMail_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<bool>("versionRead");
        QTest::addColumn<QString>("subject");
        QTest::newRow("en, version read") << AppLang::en << true << QStringLiteral("[Focus · Linux] Support request");
        QTest::newRow("en, not yet") << AppLang::en << false << QStringLiteral("[Focus · Linux] Support request");
        QTest::newRow("fr") << AppLang::fr << true << QStringLiteral("[Focus · Linux] Demande d'assistance");
        QTest::newRow("ar") << AppLang::ar << true << QStringLiteral("[Focus · Linux] استفسار");
    }

    void supportMail()
    {
        QFETCH(AppLang, lang);
        QFETCH(bool, versionRead);
        QFETCH(QString, subject);
        Fixture f(lang);
        if (versionRead)
            f.readVersion();
        const QString version = versionRead ? QStringLiteral("3.0.1") : QString();
        f.links.openEmail();
        const QUrl mail = f.lastOpened();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), supportEmailAddress());
        QCOMPARE(queryValue(mail, "subject"), subject);
        const QString body = queryValue(mail, "body");
        QVERIFY2(body.startsWith("\n\n---\nOrlisk Focus " + version + QStringLiteral(" · Linux\nTest OS 1\n")),
                 qPrintable(body));
        QCOMPARE(f.links.supportAddress(), supportEmailAddress());
    }

    // The chat channels: the maker's number with the program's tag and version as the first words of the
    // message (a blank after the dash for the user's own), and the maker's handle.
    void chatAddresses()
    {
        Fixture f;
        f.links.openWhatsApp();
        QUrl chat = f.lastOpened();
        QCOMPARE(chat.scheme(), QStringLiteral("https"));
        QCOMPARE(chat.host(), QStringLiteral("wa.me"));
        QCOMPARE(chat.path(), u'/' + AboutAddresses::whatsAppNumber());
        QCOMPARE(queryValue(chat, "text"), QStringLiteral("[Focus · Linux]  — "));

        f.readVersion();
        f.links.openWhatsApp();
        chat = f.lastOpened();
        QCOMPARE(queryValue(chat, "text"), QStringLiteral("[Focus · Linux] 3.0.1 — "));
        // Encoded whole: nothing in the text can end the query or read as a blank.
        QVERIFY(!chat.toEncoded().contains(' '));

        f.links.openTelegram();
        QCOMPARE(f.lastOpened(), QUrl("https://t.me/" + AboutAddresses::telegramHandle()));
        QCOMPARE(f.links.whatsAppSubtitle(), u'@' + AboutAddresses::telegramHandle() + QStringLiteral(" · fastest reply"));
    }

    // Characters that mean something in a query reach the mail program as themselves.
    void mailKeepsEveryCharacter()
    {
        const QString text = QStringLiteral("a+b & c=d #e ?f %20 100% — ü\nnext line");
        const QUrl mail = AboutAddresses::mailToAnyone(text, text);
        QVERIFY(mail.isValid());
        const QUrl back = QUrl::fromEncoded(mail.toEncoded(), QUrl::StrictMode);
        QCOMPARE(queryValue(back, "subject"), text);
        QCOMPARE(queryValue(back, "body"), text);
        QCOMPARE(queryValue(AboutAddresses::whatsAppUrl(text), "text"), text);
    }

    // The version line: the product alone until the version has been read, then the version and the system;
    // a version that cannot be read leaves it so.
    void versionLine()
    {
        Fixture f;
        QCOMPARE(f.links.versionText(), QString());
        QCOMPARE(f.links.versionLine(), QStringLiteral("Orlisk Focus"));
        f.readVersion();
        QCOMPARE(f.links.versionText(), QStringLiteral("3.0.1"));
        QCOMPARE(f.links.versionLine(), QStringLiteral("Orlisk Focus 3.0.1 · Linux"));

        bool asked = false;
        AboutLinks unread({.readVersion = [&asked] { asked = true; return QString(); }}, QStringLiteral("Linux"),
                          QStringLiteral("Test OS"));
        QSignalSpy changed(&unread, &AboutLinks::versionTextChanged);
        QTest::ignoreMessage(QtWarningMsg, "reading the program's version gave none");
        unread.readVersion();
        QVERIFY(!asked); // read on a later turn of the event loop
        QTRY_VERIFY(asked);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(unread.versionLine(), QStringLiteral("Orlisk Focus"));
    }

    // A link that no program takes is left alone and logged.
    void unopenableLinkIsLogged()
    {
        Fixture f;
        f.openable = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^no program opened the terms page "));
        f.links.openTerms();
        QCOMPARE(f.opened.size(), 1);
    }
};

QTEST_MAIN(AboutLinksTest)
#include "tst_aboutlinks.moc"
