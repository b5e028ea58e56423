// The Updates card's faces, drawn from a real update state: its service checks a local HTTPS server, and its
// downloader is moved through its stages.

#include "InterfaceLanguage.h"
#include "ItemSearch.h"
#include "TestServer.h"
#include "UpdateDownloader.h"
#include "UpdateService.h"
#include "UpdatesState.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked statically, and without these lines the linker may drop their
// plugins, after which the import in makeCard() would fail.
Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_UpdatesPlugin)

using namespace std::chrono_literals;

// Builds the real card from QML and reads its items by name. The check goes through the local
// server, but the download stages are set by hand on the downloader, so each face can be looked at
// without a transfer.
class TestUpdatesPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void facesOfADownload();
    void facesWithoutAnInstallerHere_data();
    void facesWithoutAnInstallerHere();

private:
    std::unique_ptr<QQuickItem> makeCard(UpdateService *service);
    QString text(const char *name) const;
    [[nodiscard]] bool visible(const char *name) const;
    UpdateService::Config config(bool installsInApp);
    void serveManifest(bool withSize);

    TestServer m_server;
    QQmlEngine m_engine;
    // Not owned: it points into the card last returned by makeCard() and dangles once that card is
    // destroyed. Make a new card before calling text() or visible() again.
    QQuickItem *m_card = nullptr;
    QList<QUrl> m_opened;
};

// The language is fixed to English because the expected texts are written in it, whatever the
// system uses.
void TestUpdatesPanel::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    InterfaceLanguage::apply(AppLang::en, &m_engine);
}

// The language is set back here as well, since a test that fails half way would otherwise leave
// its own language to the next one.
void TestUpdatesPanel::cleanup()
{
    InterfaceLanguage::apply(AppLang::en, &m_engine);
    m_opened.clear();
}

// Sets no updates folder, launcher or publisher check, because these tests do not start a real
// download. Links are recorded in m_opened instead of being opened.
UpdateService::Config TestUpdatesPanel::config(bool installsInApp)
{
    UpdateService::Config c;
    c.siteUrl = QStringLiteral("https://site.test");
    c.manifestUrl = QUrl(m_server.url(QStringLiteral("/latest.json")));
    c.caCertificates = m_server.authority();
    c.appVersion = [] { return QStringLiteral("1.4.2"); };
    c.openLink = [this](const QUrl &url) {
        m_opened.append(url);
        return true;
    };
    c.installsInApp = installsInApp;
    c.limits.check = 5s;
    return c;
}

void TestUpdatesPanel::serveManifest(bool withSize)
{
    // The comma belongs to the optional piece, so the JSON stays valid with the size and without
    // it.
    const QByteArray size = withSize ? R"("size":12900000,)" : "";
    m_server.route("/latest.json",
                   Route{.body = R"({"focus":{"windows":{"latest":"1.5.0","url":"https://site.test/r/1.5.0",)"
                             R"("files":{"setup":{"url":"https://site.test/s.exe",)" + size + R"("sha256":")"
                             + QByteArray(64, 'c') + R"("}}}}})"});
}

// Creates the card and makes it the one text() and visible() look into. The service is set after
// creation, so passing null shows the card as it is before a service arrives. If the QML does not
// load, the reason is printed and null is returned.
std::unique_ptr<QQuickItem> TestUpdatesPanel::makeCard(UpdateService *service)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Orlisk.Updates\nUpdatesPanel { width: 560 }\n", QUrl());
    std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem *>(component.create()));
    if (!card)
        qWarning() << component.errorString();
    else if (service)
        card->setProperty("service", QVariant::fromValue(service));
    m_card = card.get();
    return card;
}

// A missing item gives a text such as "<no updatesTitle>", so the failed comparison names the item
// instead of looking like an empty label.
QString TestUpdatesPanel::text(const char *name) const
{
    QQuickItem *item = findItem(m_card, QLatin1String(name));
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Effective visibility: an item inside a hidden parent counts as hidden, and so does one that does
// not exist.
bool TestUpdatesPanel::visible(const char *name) const
{
    QQuickItem *item = findItem(m_card, QLatin1String(name));
    return item && item->isVisible();
}

// Walks one card through its life: no service, idle, checking, release found, the download stages,
// two other languages, and back to up to date.
void TestUpdatesPanel::facesOfADownload()
{
    serveManifest(true);
    // Before the version is read: an empty subtitle and "Check".
    {
        const auto card = makeCard(nullptr);
        QVERIFY(card);
        QCOMPARE(text("updatesTitle"), QStringLiteral("Current version"));
        QCOMPARE(text("updatesSubtitle"), QString());
        QCOMPARE(text("updatesButton"), QStringLiteral("Check"));
    }
    UpdateService service(config(true));
    const auto card = makeCard(&service);
    QVERIFY(card);
    auto *state = card->property("updatesState").value<UpdatesState *>();
    QVERIFY(state);
    QCOMPARE(text("updatesSubtitle"), QStringLiteral("1.4.2"));
    QCOMPARE(text("updatesButton"), QStringLiteral("Check"));
    QVERIFY(!visible("updatesSpinner"));

    // Sends the button's signal directly, so neither a window nor a mouse event is needed.
    QVERIFY(QMetaObject::invokeMethod(findItem(m_card, QLatin1String("updatesButton")), "clicked"));
    QVERIFY(state->checking());
    QVERIFY(visible("updatesSpinner"));
    QVERIFY(!visible("updatesButton"));
    QVERIFY(QTest::qWaitFor([&] { return !state->checking(); }, 10000));
    QCOMPARE(text("updatesTitle"), QStringLiteral("Version 1.5.0 is available"));
    QCOMPARE(text("updatesSubtitle"), QStringLiteral("You are on 1.4.2 · 12.3 MB"));
    QCOMPARE(text("updatesButton"), QStringLiteral("Download"));

    UpdateDownloader *downloader = state->downloader();
    struct Face
    {
        UpdateStage stage;
        double progress;
        QString error;
        QString subtitle;
        QString control; // empty: the spinner
    };
    // A progress of exactly 0 shows no share, while 0.004 shows "0%": the number appears once
    // something has arrived. At 0.995 the text already says 100% although the stage is still
    // downloading.
    const QList<Face> faces{
        {UpdateStage::downloading, 0, {}, QStringLiteral("Downloading…"), {}},
        {UpdateStage::downloading, 0.004, {}, QStringLiteral("Downloading… 0%"), {}},
        {UpdateStage::downloading, 0.995, {}, QStringLiteral("Downloading… 100%"), {}},
        {UpdateStage::ready, 1, {}, QStringLiteral("Downloaded — tap install"), QStringLiteral("Install")},
        {UpdateStage::failed, 1, QStringLiteral("checksum"), QStringLiteral("Download failed"), QStringLiteral("Retry")},
    };
    for (const Face &face : faces) {
        downloader->setStage(face.stage, face.progress,
                             face.error.isEmpty() ? std::nullopt : std::optional<QString>(face.error));
        const QByteArray where = face.subtitle.toUtf8();
        // Passes the expected subtitle as the message, which tells the faces apart when one fails
        // inside the loop.
        QVERIFY2(text("updatesSubtitle") == face.subtitle, where.constData());
        QCOMPARE(text("updatesTitle"), QStringLiteral("Version 1.5.0 is available"));
        QCOMPARE(visible("updatesSpinner"), face.control.isEmpty());
        if (!face.control.isEmpty())
            QCOMPARE(text("updatesButton"), face.control);
        QCOMPARE(visible("updatesProgressBar"), face.stage == UpdateStage::downloading);
        // The bar is there for the whole download, but its fill waits for the first progress.
        QCOMPARE(visible("updatesProgressFill"), face.stage == UpdateStage::downloading && face.progress > 0);
        QCOMPARE(visible("updatesFailureBox"), face.stage == UpdateStage::failed);
    }
    QCOMPARE(text("updatesFailureMessage"), UpdateDownloader::failureMessage(QStringLiteral("checksum")));
    QVERIFY(QMetaObject::invokeMethod(findItem(m_card, QLatin1String("updatesSiteButton")), "clicked"));
    // The manifest names its own page, which is opened rather than the one built from the site
    // address.
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://site.test/r/1.5.0"))});

    // The share in French and Arabic, with their percent signs; the failure text follows the language.
    downloader->setStage(UpdateStage::downloading, 0.5);
    InterfaceLanguage::apply(AppLang::fr, &m_engine);
    QCOMPARE(text("updatesSubtitle"), QStringLiteral("Téléchargement… 50 %"));
    InterfaceLanguage::apply(AppLang::ar, &m_engine);
    QCOMPARE(text("updatesSubtitle"), QStringLiteral("بيحمّل… 50٪"));
    downloader->setStage(UpdateStage::failed, std::nullopt, QStringLiteral("timeout"));
    QCOMPARE(text("updatesFailureMessage"), QStringLiteral("الاتصال بطيء أو مقطوع، والتحميل وقف. جرّب تاني."));

    // A new check starts from a reset downloader.
    InterfaceLanguage::apply(AppLang::en, &m_engine);
    m_server.route("/latest.json", Route{.body = R"({"focus":{"windows":{"latest":"1.4.2"}}})"});
    state->checkNow();
    // Checked before the answer arrives: checkNow() resets the downloader at once, so the failure
    // from before does not stay beside a running check.
    QCOMPARE(downloader->stage(), UpdateStage::idle);
    QVERIFY(QTest::qWaitFor([&] { return !state->checking(); }, 10000));
    QCOMPARE(text("updatesTitle"), QStringLiteral("Current version"));
    QCOMPARE(text("updatesSubtitle"), QStringLiteral("You are up to date (1.4.2)"));
    QCOMPARE(text("updatesButton"), QStringLiteral("Check"));
    QVERIFY(!visible("updatesFailureBox"));
}

void TestUpdatesPanel::facesWithoutAnInstallerHere_data()
{
    QTest::addColumn<bool>("installsInApp");
    QTest::addColumn<bool>("withSize");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("control");
    // The manifest does offer an installer, yet this system cannot use it, so the button reads
    // "Update" and leads to the web page.
    QTest::newRow("Linux: the release page") << false << true << "You are on 1.4.2 · 12.3 MB" << "Update";
    // Without a size the dot before it must go too, or the line would end in a stray separator.
    QTest::newRow("no size, no separator") << true << false << "You are on 1.4.2" << "Download";
}

void TestUpdatesPanel::facesWithoutAnInstallerHere()
{
    QFETCH(bool, installsInApp);
    QFETCH(bool, withSize);
    QFETCH(QString, subtitle);
    QFETCH(QString, control);
    serveManifest(withSize);
    UpdateService service(config(installsInApp));
    const auto card = makeCard(&service);
    auto *state = card->property("updatesState").value<UpdatesState *>();
    state->checkNow();
    QVERIFY(QTest::qWaitFor([&] { return !state->checking(); }, 10000));
    QCOMPARE(text("updatesSubtitle"), subtitle);
    QCOMPARE(text("updatesButton"), control);
    // For the row that leads to the page, a click must open the release's own address and leave
    // the downloader idle.
    if (control == QLatin1String("Update")) {
        QVERIFY(QMetaObject::invokeMethod(findItem(m_card, QLatin1String("updatesButton")), "clicked"));
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://site.test/r/1.5.0"))});
        QCOMPARE(state->downloader()->stage(), UpdateStage::idle);
    }
}

// Qt Quick items need a GUI application, unlike the tests of the service.
QTEST_MAIN(TestUpdatesPanel)
#include "tst_updatespanel.moc"
