// The update service and the downloader against a real HTTPS server on 127.0.0.1, whose authority is handed
// to the service through its configuration.

#include "InstallerLauncher.h"
#include "PublisherCheck.h"
#include "TestServer.h"
#include "UpdateDownloader.h"
#include "UpdateManifest.h"
#include "UpdateService.h"
#include "UpdatesState.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace std::chrono_literals;

namespace {

// Stands in for the program starter, so a test that gets as far as install() runs nothing. The
// empty string it returns is the success answer; a non-empty one would be the reason the start
// failed.
class RecordingLauncher final : public InstallerLauncher
{
public:
    QString start(const QString &absolutePath) override
    {
        started.append(absolutePath);
        return {};
    }
    QStringList started;
};

// Answers the signature question with a text the test sets beforehand: an empty refusal accepts
// the file, other text rejects it. It checks that the file exists first, so an accepted download
// also proves the installer was on disk when the check ran.
class ScriptedPublisherCheck final : public PublisherCheck
{
public:
    QString verify(const QString &path, const QString &publisher) const override
    {
        ++calls;
        seenPublisher = publisher;
        return QFile::exists(path) ? refusal : QStringLiteral("no file");
    }
    QString refusal;
    // Mutable because verify() is const. The counter is atomic, while seenPublisher is a plain
    // string, so read that one after the download has settled.
    mutable std::atomic<int> calls = 0;
    mutable QString seenPublisher;
};

// Gives the digest as 64 lower-case hex digits, which is why a separate download row turns it into
// upper case.
QString sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Builds 307200 bytes by stepping 7 letters at a time through the alphabet: A, H, O, V, C and so
// on, repeating after 26 bytes. The content is the same on each call, so the served body and the
// expected digest can be made separately and still agree.
QByteArray installerBytes()
{
    QByteArray data;
    for (int i = 0; i < 300 * 1024; ++i)
        data.append(char('A' + (i * 7) % 26));
    return data;
}

} // namespace

// Each test sets routes on the local server, builds a service from config(), and then drives
// either the service alone, a downloader on top of it, or the panel state. Results are read from
// the public state, from the requests the server recorded, and from the two fakes, which say
// whether an installer was started or a signature looked at.
class TestUpdates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once and init() before each test function and each data row. A
    // slot whose name ends in _data fills the table for the slot of the same name without that
    // ending.
    void initTestCase();
    void init();

    void versionRules_data();
    void versionRules();
    void urlAndFileNameRules();

    void check_data();
    void check();
    void checkAsksWithATimeQuery();

    void download_data();
    void download();
    void insecureOrUncheckableInstallerIsNeverRequested_data();
    void insecureOrUncheckableInstallerIsNeverRequested();
    void publisherSignature_data();
    void publisherSignature();
    void secondPressWhileDownloadingIsIgnored();
    void newDownloadDeletesTheOldInstaller();
    void installFindsTheFileGone();
    void disposalDuringADownloadLeavesTheStateAlone();

    void panelState();
    void systemLauncherStartsByFullPathInItsFolder();

private:
    // Call it after init(), because the updates folder is taken from m_home, which is null until
    // then.
    UpdateService::Config config(const QString &version = QStringLiteral("1.4.2"));
    ReleaseInfo release(const QString &path, const QByteArray &data, bool withSize = true) const;
    static bool waitForSettled(UpdateDownloader &downloader);

    TestServer m_server;
    // Replaced before each test, which deletes the previous folder with whatever installer was
    // left in it.
    std::unique_ptr<QTemporaryDir> m_home;
    RecordingLauncher m_launcher;
    ScriptedPublisherCheck m_publisher;
    QByteArray m_installer;
};

void TestUpdates::initTestCase()
{
    QString error;
    QVERIFY2(m_server.start(&error), qPrintable(error));
    m_installer = installerBytes();
}

// Gives each row a fresh folder and clears what the fakes recorded. The publisher name last seen
// is not cleared, so a test that reads it has to check the call count first.
void TestUpdates::init()
{
    m_server.clear();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_launcher.started.clear();
    m_publisher.refusal.clear();
    m_publisher.calls = 0;
}

// The returned config points at members of this test object, so a service made from it must not
// outlive the test. A test may change its copy before building the service, and a second call
// within the same test gives the same folder.
UpdateService::Config TestUpdates::config(const QString &version)
{
    UpdateService::Config c;
    c.siteUrl = QStringLiteral("https://site.test");
    c.manifestUrl = QUrl(m_server.url(QStringLiteral("/latest.json")));
    c.caCertificates = m_server.authority();
    c.updatesFolder = m_home->filePath(QStringLiteral("support/updates"));
    c.launcher = &m_launcher;
    c.publisherCheck = &m_publisher;
    // Captures the version by value, as the function is called long after the argument is gone.
    c.appVersion = [version] { return version; };
    c.installsInApp = true;
    c.limits.check = 3s;
    c.limits.response = 3s;
    // Kept short because several tests wait for a stalled transfer to give up. A test that needs a
    // slow transfer to live longer raises it in its own copy.
    c.limits.stall = 400ms;
    // At 1 MiB this leaves room for the 300 KiB installer, yet is small enough for the endless
    // body to reach quickly.
    c.limits.installerBytes = 1024 * 1024;
    return c;
}

// Describes version 1.5.0, one step above the 1.4.2 that config() reports. The digest and size
// come from the data passed in, not from what the server will send, so a test makes a mismatch by
// routing a different body.
ReleaseInfo TestUpdates::release(const QString &path, const QByteArray &data, bool withSize) const
{
    ReleaseInfo r;
    r.version = QStringLiteral("1.5.0");
    r.pageUrl = QStringLiteral("https://site.test/apps/focus/");
    r.setupUrl = m_server.url(path);
    if (withSize)
        r.size = data.size();
    r.sha256 = sha256Hex(data);
    return r;
}

// Runs the event loop until the downloader leaves the downloading stage, and gives false if that
// takes over 10 seconds. Call it after download(): on an idle downloader it returns true at once.
bool TestUpdates::waitForSettled(UpdateDownloader &downloader)
{
    return QTest::qWaitFor([&] { return downloader.stage() != UpdateStage::downloading; }, 10000);
}

void TestUpdates::versionRules_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    // The pieces compare as numbers: 10 is above 4, although as text "1.10.0" sorts before
    // "1.4.2".
    QTest::newRow("10 beats 4") << "1.10.0" << "1.4.2" << true;
    QTest::newRow("the build is ignored") << "1.4.2+7" << "1.4.2" << false;
    QTest::newRow("a fourth piece is ignored") << "1.4.2.9" << "1.4.2" << false;
    // The third piece, "0-beta", is not a number and counts as 0. So 1.5.0-beta is read as 1.5.0,
    // which beats 1.4.9 on the second piece but only equals 1.5.0 in the next row.
    QTest::newRow("beta piece counts 0, still newer") << "1.5.0-beta" << "1.4.9" << true;
    QTest::newRow("beta piece counts 0, not newer") << "1.5.0-beta" << "1.5.0" << false;
    QTest::newRow("empty current is 0.0.0") << "0.0.1" << "" << true;
    QTest::newRow("older") << "1.4.1" << "1.4.2" << false;
    // "2" is read as 2.0.0, so the first piece decides against 1.9.9.
    QTest::newRow("short forms pad with zeros") << "2" << "1.9.9" << true;
    QTest::newRow("spaces around") << " 1.4.3 " << "1.4.2" << true;
    // Twenty nines do not fit the number type, so the piece becomes 0 and 0.0.0 loses to 1.0.0. An
    // absurd version in the manifest therefore offers no update.
    QTest::newRow("a number too large counts 0") << "99999999999999999999.0.0" << "1.0.0" << false;
}

void TestUpdates::versionRules()
{
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(isNewerVersion(candidate, current), newer);
}

// A secure address needs the https scheme in either letter case and a host, which is why the one
// with three slashes fails.
void TestUpdates::urlAndFileNameRules()
{
    QVERIFY(isSecureUrl(QStringLiteral("https://site.test/a.exe")));
    QVERIFY(isSecureUrl(QStringLiteral("HTTPS://site.test/a.exe")));
    QVERIFY(!isSecureUrl(QStringLiteral("http://site.test/a.exe")));
    QVERIFY(!isSecureUrl(QStringLiteral("https:///a.exe")));
    QVERIFY(!isSecureUrl(QStringLiteral("file:///tmp/a.exe")));
    QVERIFY(!isSecureUrl(QString()));
    QCOMPARE(installerFileName(QStringLiteral("1.4.0")), QStringLiteral("OrliskFocus_Setup_v1.4.0.exe"));
    QCOMPARE(installerFileName(QStringLiteral("1.5.0-beta_2")), QStringLiteral("OrliskFocus_Setup_v1.5.0-beta_2.exe"));
    // The version comes from the manifest and ends up in a file name. Slash, space, backslash and
    // the accented letter each become an underscore while dots stay, so "../1 2\é" turns into
    // ".._1_2__" and cannot leave the updates folder.
    QCOMPARE(installerFileName(QStringLiteral("../1 2\\é")), QStringLiteral("OrliskFocus_Setup_v.._1_2__.exe"));
}

// The rows separate two outcomes for a damaged manifest. Missing or non-object files still give a
// release, just without an installer, while a wrongly typed field such as a size in quotes drops
// the whole release.
void TestUpdates::check_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("version"); // empty: none
    QTest::addColumn<bool>("hasSetup");

    // The spaces around the version must be trimmed for the row to give "1.5.0", and the unrelated
    // "other" key must be ignored.
    const QByteArray full = R"({"focus":{"windows":{"latest":" 1.5.0 ","url":"https://site.test/r/1.5.0",
        "files":{"setup":{"url":"https://site.test/s.exe","size":12900000,"sha256":"AB"}}}},"other":1})";
    QTest::newRow("newer, with installer") << 200 << full << "1.5.0" << true;
    QTest::newRow("no files: no installer")
        << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0"}}})") << "1.5.0" << false;
    QTest::newRow("files not an object: no installer")
        << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0","files":3}}})") << "1.5.0" << false;
    // The build number after the plus sign does not count, so this equals the running 1.4.2 and
    // there is nothing to offer.
    QTest::newRow("same version") << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.4.2+9"}}})") << "" << false;
    QTest::newRow("latest a number") << 200 << QByteArray(R"({"focus":{"windows":{"latest":2}}})") << "" << false;
    QTest::newRow("size a string")
        << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0","files":{"setup":{"size":"12"}}}}})") << ""
        << false;
    QTest::newRow("size not whole")
        << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0","files":{"setup":{"size":1.5}}}}})") << ""
        << false;
    QTest::newRow("sha256 a number")
        << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0","files":{"setup":{"sha256":1}}}}})") << ""
        << false;
    QTest::newRow("url not a string") << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0","url":[]}}})")
                                      << "" << false;
    QTest::newRow("windows not an object") << 200 << QByteArray(R"({"focus":{"windows":"1.5.0"}})") << "" << false;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "" << false;
    QTest::newRow("HTTP 500") << 500 << full << "" << false;
    // Valid JSON that names a newer version, padded with 66560 bytes. It can be refused for its
    // length alone, not for its content.
    QTest::newRow("over 64 KiB") << 200 << QByteArray(R"({"focus":{"windows":{"latest":"1.5.0"}},"pad":")")
        + QByteArray(65 * 1024, 'x') + "\"}" << "" << false;
}

void TestUpdates::check()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, version);
    QFETCH(bool, hasSetup);
    m_server.route("/latest.json", Route{.status = status, .body = body});
    UpdateService service(config());
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // release. An answer of "none" still fills the outer one, so the wait below ends for failed
    // checks too.
    std::optional<std::optional<ReleaseInfo>> result;
    service.checkForUpdate(this, [&](std::optional<ReleaseInfo> r) { result = std::move(r); });
    QVERIFY(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    // A row with an empty version expects no release, whatever went wrong; the check gives no
    // reason to its caller.
    QCOMPARE(result->has_value(), !version.isEmpty());
    if (!version.isEmpty()) {
        const ReleaseInfo &r = **result;
        QCOMPARE(r.version, version);
        QCOMPARE(r.setupUrl.has_value(), hasSetup);
        if (hasSetup) {
            QCOMPARE(r.pageUrl, QStringLiteral("https://site.test/r/1.5.0"));
            QCOMPARE(r.size, std::optional<qint64>(12900000));
            QCOMPARE(r.sha256, std::optional<QString>(QStringLiteral("AB")));
            QVERIFY(!r.hasVerifiableInstaller()); // "AB" is no SHA-256
        } else {
            // These rows carry no url of their own, so the page address is built from the
            // configured site.
            QCOMPARE(r.pageUrl, QStringLiteral("https://site.test/apps/focus/"));
        }
    }
}

void TestUpdates::checkAsksWithATimeQuery()
{
    // A redirect to plain http is refused: the check gives none without asking the http address.
    m_server.route("/latest.json", Route{.status = 302, .location = "http://127.0.0.1:1/latest.json"});
    UpdateService service(config());
    std::optional<std::optional<ReleaseInfo>> result;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    service.checkForUpdate(this, [&](std::optional<ReleaseInfo> r) { result = std::move(r); });
    QVERIFY(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    QVERIFY(!result->has_value());
    // One request in total: the redirect was neither followed nor the check tried again.
    QCOMPARE(m_server.requests.size(), 1);
    const QByteArray target = m_server.requests.first();
    QVERIFY2(target.startsWith("/latest.json?t="), target.constData());
    const qint64 t = target.mid(int(qstrlen("/latest.json?t="))).toLongLong();
    // The query carries the time of asking in milliseconds, so it must lie between the clock
    // readings taken before the check and now. Text that is no number would convert to 0 and fail
    // here as well.
    QVERIFY(t >= before && t <= QDateTime::currentMSecsSinceEpoch());
    // Nor does it tell the user's languages.
    const QList<QByteArray> lines = m_server.heads.first().toLower().split('\n');
    // The head was lower-cased before the split, so the header is found whatever case it was sent
    // in. Qt fills this header from the system locale when a request does not set it, so a bare
    // star shows the service set it itself.
    const auto language = std::find_if(lines.begin(), lines.end(),
                                       [](const QByteArray &line) { return line.startsWith("accept-language:"); });
    QVERIFY(language != lines.end());
    QCOMPARE(language->mid(int(qstrlen("accept-language:"))).trimmed(), QByteArray("*"));
}

void TestUpdates::download_data()
{
    QTest::addColumn<Route>("route");
    // 0: the release as is; 1: no size; 2: upper-case digest; 3: wrong digest; 4: asked at a moved address
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("error"); // empty: ready; else the code, or a part of the failure text
    // A file that failed a check is deleted; what a failed transfer left goes at the next download.
    QTest::addColumn<bool>("fileKept");

    const QByteArray data = installerBytes();
    QTest::newRow("verified") << Route{.body = data} << 0 << "" << true;
    QTest::newRow("no size, verified by digest") << Route{.body = data} << 1 << "" << true;
    QTest::newRow("upper-case digest matches") << Route{.body = data} << 2 << "" << true;
    QTest::newRow("redirect on the same host followed") << Route{.body = data} << 4 << "" << true;
    // 1000 of the promised 307200 bytes arrive, so the size check fails and the digest is not what
    // gets reported.
    QTest::newRow("short body") << Route{.body = data.left(1000)} << 0 << "truncated" << false;
    QTest::newRow("wrong digest") << Route{.body = data} << 3 << "checksum" << false;
    // With no size to compare against, an empty file is still reported as truncated rather than as
    // a wrong digest.
    QTest::newRow("empty body, no size") << Route{.body = {}} << 1 << "truncated" << false;
    QTest::newRow("HTTP 404") << Route{.status = 404, .body = "gone"} << 0 << "HTTP 404" << true;
    QTest::newRow("redirect to http refused")
        << Route{.status = 302, .location = "http://127.0.0.1/setup.exe"} << 0 << "refused" << true;
    // The name localhost may lead to the same machine, but the host is compared as written, and it
    // differs from the one first asked.
    QTest::newRow("redirect to another host refused")
        << Route{.status = 302, .location = "https://localhost/setup.exe"} << 0 << "refused" << true;
    // The same endless body ends in two ways. With a known size, reading stops once it passes
    // 307200 bytes and the file counts as truncated; without one, the configured 1 MiB cap stops
    // it and the text names the limit.
    QTest::newRow("endless body stopped at the size") << Route{.mode = Route::endless} << 0 << "truncated" << false;
    QTest::newRow("endless body stopped at the cap") << Route{.mode = Route::endless} << 1 << "larger than" << false;
    // The server announces 307201 bytes against a release size of 307200. One byte too many is
    // enough to fail.
    QTest::newRow("declared length over the size")
        << Route{.body = data, .declaredLength = data.size() + 1} << 0 << "truncated" << false;
    // The headers promise the full length but 100 bytes follow and then silence, so the stall
    // limit of 400 ms ends it.
    QTest::newRow("stalled body")
        << Route{.body = data.left(100), .mode = Route::stallAfterHeaders, .declaredLength = data.size()} << 0
                                  << "timeout" << true;
    QTest::newRow("no answer at all") << Route{.mode = Route::silent} << 0 << "timeout" << true;
    QTest::newRow("hung up without an answer") << Route{.mode = Route::hangUp} << 0 << "closed" << true;
}

// Serves one route, starts the download and follows it to the end. Success must leave the exact
// bytes on disk and an installer that can be started; failure must leave no path, and install()
// must refuse without reaching the launcher.
void TestUpdates::download()
{
    QFETCH(Route, route);
    QFETCH(int, shape);
    QFETCH(QString, error);
    QFETCH(bool, fileKept);
    m_server.route("/setup.exe", route);
    // Registered for all rows, though only shape 4 asks for it; the others go to the setup address
    // directly.
    m_server.route("/moved.exe", Route{.status = 301, .location = m_server.url(QStringLiteral("/setup.exe")).toUtf8()});
    UpdateService service(config());
    UpdateDownloader downloader(&service);
    QSignalSpy changes(&downloader, &UpdateDownloader::changed);
    ReleaseInfo r = release(shape == 4 ? QStringLiteral("/moved.exe") : QStringLiteral("/setup.exe"), m_installer,
                            shape != 1);
    if (shape == 2)
        r.sha256 = r.sha256->toUpper();
    if (shape == 3)
        r.sha256 = sha256Hex("something else");
    downloader.download(r);
    // Checked before the event loop runs again: download() itself sets the stage, so a panel can
    // show it at once.
    QCOMPARE(downloader.stage(), UpdateStage::downloading);
    QCOMPARE(downloader.progress(), 0.0);
    QVERIFY(waitForSettled(downloader));

    const QString path = QDir(config().updatesFolder).filePath(QStringLiteral("OrliskFocus_Setup_v1.5.0.exe"));
    if (error.isEmpty()) {
        QCOMPARE(downloader.stage(), UpdateStage::ready);
        QCOMPARE(downloader.progress(), 1.0);
        QCOMPARE(downloader.installerPath(), std::optional<QString>(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), m_installer);
        QVERIFY(downloader.install());
        QCOMPARE(m_launcher.started, QStringList{path});
        QCOMPARE(downloader.stage(), UpdateStage::ready); // starting changes nothing
        return;
    }
    QCOMPARE(downloader.stage(), UpdateStage::failed);
    QVERIFY2(downloader.errorCodeText().contains(error), qPrintable(downloader.errorCodeText()));
    // These three are fixed codes and must match exactly. The other rows carry text that can hold
    // more than the expected part, so for them containing it is enough.
    if (error == QLatin1String("truncated") || error == QLatin1String("checksum") || error == QLatin1String("timeout"))
        QCOMPARE(downloader.errorCodeText(), error);
    if (!fileKept)
        QVERIFY2(!QFile::exists(path), "a rejected installer is deleted");
    QVERIFY(!downloader.installerPath());
    QVERIFY(!downloader.install());
    QVERIFY(m_launcher.started.isEmpty());
    // The bound lies well above the 1 MiB cap because the server counts what it sent, including
    // bytes still sitting in socket buffers when the reader stopped.
    if (route.mode == Route::endless)
        QVERIFY2(m_server.endlessBytes < 8 * 1024 * 1024, "reading stopped near the limit");
}

void TestUpdates::insecureOrUncheckableInstallerIsNeverRequested_data()
{
    QTest::addColumn<QString>("setupUrl");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<QString>("error");
    QTest::newRow("http") << "http://127.0.0.1/setup.exe" << QString(64, u'a') << "insecure-url";
    QTest::newRow("no address") << "" << QString(64, u'a') << "no-file";
    QTest::newRow("no digest") << "https://127.0.0.1/setup.exe" << "" << "no-file";
    QTest::newRow("not a digest") << "https://127.0.0.1/setup.exe" << "zz" << "no-file";
}

// Replaces the address and digest of a good release and expects the refusal from download()
// itself, without waiting. A release that cannot be verified must fail before the network or the
// disk is touched.
void TestUpdates::insecureOrUncheckableInstallerIsNeverRequested()
{
    QFETCH(QString, setupUrl);
    QFETCH(QString, sha256);
    QFETCH(QString, error);
    UpdateService service(config());
    UpdateDownloader downloader(&service);
    ReleaseInfo r = release(QStringLiteral("/setup.exe"), m_installer);
    r.setupUrl = setupUrl.isEmpty() ? std::nullopt : std::optional<QString>(setupUrl);
    r.sha256 = sha256.isEmpty() ? std::nullopt : std::optional<QString>(sha256);
    downloader.download(r);
    QCOMPARE(downloader.stage(), UpdateStage::failed);
    QCOMPARE(downloader.errorCodeText(), error);
    // Gives a request sent by mistake time to reach the server, as the next check would otherwise
    // pass too early.
    QTest::qWait(100);
    QVERIFY(m_server.requests.isEmpty());
    // The folder is created for a download that really starts, so its absence shows the refusal
    // came first.
    QVERIFY(!QDir(config().updatesFolder).exists());
}

void TestUpdates::publisherSignature_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::newRow("signed by the publisher") << "";
    QTest::newRow("signed by someone else") << "the file is signed by \"Someone\"";
}

// The digest matches in both rows, so the signature alone decides. A refusal must delete the file
// and give the publisher code.
void TestUpdates::publisherSignature()
{
    QFETCH(QString, refusal);
    m_server.route("/setup.exe", Route{.body = m_installer});
    UpdateService::Config c = config();
    c.publisher = QStringLiteral("Orlisk Test Publisher");
    m_publisher.refusal = refusal;
    UpdateService service(c);
    UpdateDownloader downloader(&service);
    downloader.download(release(QStringLiteral("/setup.exe"), m_installer));
    QVERIFY(waitForSettled(downloader));
    // Exactly one look per download, made before the downloader settles. Since the count starts at
    // 0 for each row, this also proves the publisher name below was seen in this one.
    QCOMPARE(m_publisher.calls.load(), 1);
    QCOMPARE(m_publisher.seenPublisher, c.publisher);
    const QString path = QDir(c.updatesFolder).filePath(QStringLiteral("OrliskFocus_Setup_v1.5.0.exe"));
    if (refusal.isEmpty()) {
        QCOMPARE(downloader.stage(), UpdateStage::ready);
        QVERIFY(downloader.install());
        QCOMPARE(m_launcher.started.size(), 1);
    } else {
        QCOMPARE(downloader.stage(), UpdateStage::failed);
        QCOMPARE(downloader.errorCodeText(), UpdateDownloader::publisherCode);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!downloader.install());
        QVERIFY(m_launcher.started.isEmpty());
        // The user must be able to tell a bad signature from an ordinary network failure.
        QVERIFY(UpdateDownloader::failureMessage(UpdateDownloader::publisherCode)
                != UpdateDownloader::failureMessage(QStringLiteral("HTTP 404")));
    }
}

void TestUpdates::secondPressWhileDownloadingIsIgnored()
{
    // Holds the first download open: 10 bytes come, the rest of the declared length does not. The
    // second press has to land before the 400 ms stall limit runs out.
    m_server.route("/setup.exe", Route{.body = m_installer.left(10), .mode = Route::stallAfterHeaders,
                                       .declaredLength = m_installer.size()});
    m_server.route("/other.exe", Route{.body = m_installer});
    UpdateService service(config());
    UpdateDownloader downloader(&service);
    downloader.download(release(QStringLiteral("/setup.exe"), m_installer));
    QVERIFY(QTest::qWaitFor([&] { return !m_server.requests.isEmpty(); }, 5000));
    downloader.download(release(QStringLiteral("/other.exe"), m_installer));
    QCOMPARE(downloader.stage(), UpdateStage::downloading);
    QVERIFY(waitForSettled(downloader));
    // The other address would have served a complete installer, so ignoring the second press shows
    // both here and in the timeout that ends the first download.
    QCOMPARE(m_server.requests, QList<QByteArray>{"/setup.exe"});
    QCOMPARE(downloader.errorCodeText(), UpdateDownloader::timeoutCode);
}

// Older installers are removed inside download(), before the transfer begins, so the old file is
// gone as soon as the call returns. A subfolder in the same place is left alone.
void TestUpdates::newDownloadDeletesTheOldInstaller()
{
    const QString folder = config().updatesFolder;
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/kept")));
    QFile old(folder + QStringLiteral("/OrliskFocus_Setup_v1.4.9.exe"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old installer");
    old.close();
    m_server.route("/setup.exe", Route{.body = m_installer});
    UpdateService service(config());
    UpdateDownloader downloader(&service);
    downloader.download(release(QStringLiteral("/setup.exe"), m_installer));
    QVERIFY(!QFile::exists(old.fileName()));
    QVERIFY(QDir(folder + QStringLiteral("/kept")).exists());
    QVERIFY(waitForSettled(downloader));
    QCOMPARE(downloader.stage(), UpdateStage::ready);
}

// The file can vanish between the download and the press on install. install() looks again, moves
// the stage to failed and does not call the launcher; reset() then clears the path and the error.
void TestUpdates::installFindsTheFileGone()
{
    m_server.route("/setup.exe", Route{.body = m_installer});
    UpdateService service(config());
    UpdateDownloader downloader(&service);
    downloader.download(release(QStringLiteral("/setup.exe"), m_installer));
    QVERIFY(waitForSettled(downloader));
    QCOMPARE(downloader.stage(), UpdateStage::ready);
    QVERIFY(QFile::remove(*downloader.installerPath()));
    QVERIFY(!downloader.install());
    QCOMPARE(downloader.stage(), UpdateStage::failed);
    QCOMPARE(downloader.errorCodeText(), UpdateDownloader::missingCode);
    QVERIFY(m_launcher.started.isEmpty());
    downloader.reset();
    QCOMPARE(downloader.stage(), UpdateStage::idle);
    QVERIFY(!downloader.installerPath());
    QVERIFY(downloader.errorCodeText().isEmpty());
}

void TestUpdates::disposalDuringADownloadLeavesTheStateAlone()
{
    m_server.route("/setup.exe", Route{.mode = Route::endless});
    UpdateService::Config c = config();
    // Longer than the usual 400 ms, so a pause on a busy machine does not end the transfer before
    // dispose() does.
    c.limits.stall = 5s;
    UpdateService service(c);
    UpdateDownloader downloader(&service);
    ReleaseInfo r = release(QStringLiteral("/setup.exe"), m_installer);
    r.size = 200LL * 1024 * 1024; // more than the server will ever send
    downloader.download(r);
    QVERIFY(QTest::qWaitFor([&] { return downloader.progress() > 0; }, 5000));
    // Made after the first progress, so it counts only the signals sent from here on.
    QSignalSpy changes(&downloader, &UpdateDownloader::changed);
    const double progress = downloader.progress();
    downloader.dispose();
    QVERIFY(downloader.disposed());
    // The transfer is closed: the server sees its connection go, and nothing changes any more.
    QVERIFY(QTest::qWaitFor([&] { return m_server.openConnections == 0; }, 5000));
    QTest::qWait(200);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(downloader.stage(), UpdateStage::downloading);
    QCOMPARE(downloader.progress(), progress);
    // A late result, such as one from work already under way, must bounce off a disposed
    // downloader.
    downloader.setStage(UpdateStage::failed, 0.5, QStringLiteral("late"));
    QCOMPARE(downloader.stage(), UpdateStage::downloading);
    QVERIFY(m_launcher.started.isEmpty());
}

// Runs the panel's state without any drawing: once where the installer can be used in the app,
// once where it cannot, and then with nothing newer.
void TestUpdates::panelState()
{
    // The secure address and the 64-digit digest make the installer verifiable, so the system flag
    // alone decides whether a download is offered.
    m_server.route("/latest.json",
                   Route{.body = R"({"focus":{"windows":{"latest":"1.5.0","files":{"setup":{"url":")"
                             + m_server.url(QStringLiteral("/setup.exe")).toUtf8() + R"(","size":12900000,"sha256":")"
                             + QByteArray(64, 'a') + R"("}}}}})"});
    QList<QUrl> opened;
    UpdateService::Config c = config();
    c.openLink = [&](const QUrl &url) {
        opened.append(url);
        return true;
    };
    for (const bool inApp : {true, false}) {
        c.installsInApp = inApp;
        UpdateService service(c);
        UpdatesState state;
        QVERIFY(state.versionText().isEmpty());
        state.setService(&service);
        QCOMPARE(state.versionText(), QStringLiteral("1.4.2"));
        state.openReleasePage();
        QCOMPARE(opened.takeLast(), QUrl(QStringLiteral("https://site.test/apps/focus/")));
        state.checkNow();
        QVERIFY(state.checking());
        // Not being up to date while the answer is open matters: no release known yet is not the
        // same as none available.
        QVERIFY(!state.upToDate());
        QVERIFY(QTest::qWaitFor([&] { return !state.checking(); }, 10000));
        QVERIFY(state.hasRelease());
        QVERIFY(!state.upToDate());
        QCOMPARE(state.releaseVersion(), QStringLiteral("1.5.0"));
        // 12900000 / 1048576 is 12.302, shown with one decimal.
        QCOMPARE(state.releaseSizeText(), QStringLiteral("12.3 MB"));
        // On a system the manifest's installer is not for, the card offers the release page.
        QCOMPARE(state.offersDownload(), inApp);
        state.openReleasePage();
        QCOMPARE(opened.takeLast(), QUrl(QStringLiteral("https://site.test/apps/focus/")));
    }
    // Nothing newer: up to date.
    m_server.route("/latest.json", Route{.body = R"({"focus":{"windows":{"latest":"1.4.2"}}})"});
    UpdateService service(c);
    UpdatesState state;
    state.setService(&service);
    state.checkNow();
    QVERIFY(QTest::qWaitFor([&] { return !state.checking(); }, 10000));
    QVERIFY(state.upToDate());
    QVERIFY(!state.hasRelease());

    // The share is rounded with halves going up: 0.4 gives 0, 0.5 gives 1, 12.5 gives 13 and 99.5
    // gives 100. So 100 can show before the download has finished.
    QCOMPARE(UpdatesState::percent(0), 0);
    QCOMPARE(UpdatesState::percent(0.004), 0);
    QCOMPARE(UpdatesState::percent(0.005), 1);
    QCOMPARE(UpdatesState::percent(0.125), 13);
    QCOMPARE(UpdatesState::percent(0.995), 100);
    // An unknown size of 0 gives no text, not "0.0 MB".
    QCOMPARE(UpdatesState::sizeText(0), QString());
    QCOMPARE(UpdatesState::sizeText(1048576), QStringLiteral("1.0 MB"));
}

void TestUpdates::systemLauncherStartsByFullPathInItsFolder()
{
    // A stand-in installer that writes where it runs and what it was given.
    const QString folder = m_home->filePath(QStringLiteral("inst"));
    QVERIFY(QDir().mkpath(folder));
    const QString script = folder + QStringLiteral("/OrliskFocus_Setup_v1.5.0.exe");
    const QString record = m_home->filePath(QStringLiteral("started.txt"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writes the working folder and the number of arguments, for example "/tmp/x/inst|0". The
    // record lies outside the installer's folder, so its path does not depend on where the script
    // runs.
    file.write("#!/bin/sh\necho \"$(pwd)|$#\" > '" + record.toUtf8() + "'\n");
    // Must be closed before the start: the content has to be written out, and Linux refuses to
    // execute a file still open for writing.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    SystemInstallerLauncher launcher;
    QVERIFY(!launcher.start(QStringLiteral("OrliskFocus_Setup_v1.5.0.exe")).isEmpty()); // not a full path
    QCOMPARE(launcher.start(script), QString());
    // The start does not wait for the program, so the test polls. It waits for content and not for
    // the file, because the shell creates the file empty before echo fills it.
    QVERIFY(QTest::qWaitFor([&] { return QFile(record).size() > 0; }, 5000));
    QFile written(record);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The canonical path is used because the temporary folder may be reached through a symbolic
    // link, which pwd can show resolved.
    QCOMPARE(written.readAll().trimmed(), QDir(folder).canonicalPath().toUtf8() + "|0");
}

// No test here draws anything, so a core application with its event loop is enough.
QTEST_GUILESS_MAIN(TestUpdates)
#include "tst_updates.moc"
