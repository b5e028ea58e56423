/*
 * Fetches the manifest over HTTPS and hands the release it names to a callback, and supplies the
 * request rules that such transfers share. A transfer takes a client from makeClient, a request
 * from secureRequest and a guard from guardRedirects; the three belong together, because redirects
 * wait for the guard's approval. checkForUpdate follows that path under a size cap and a time
 * limit, then leaves the reading to releaseFromManifest. The configuration is set at construction
 * and only read here.
 */
#include "UpdateService.h"

#include "AppPaths.h"
#include "UpdateManifest.h"
#include "UpdatesLog.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

#ifndef ORLISK_SITE_URL
#error "ORLISK_SITE_URL names the maker's site"
#endif
#ifndef ORLISK_INSTALLER_PUBLISHER
#define ORLISK_INSTALLER_PUBLISHER ""
#endif

namespace {

constexpr char refusedRedirectProperty[] = "orliskRefusedRedirect";

// Fills in the scheme's default port, so an https address with no port equals the same one with an
// explicit 443.
int effectivePort(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

} // namespace

UpdateService::UpdateService(Config config, QObject *parent) : QObject(parent), m_config(std::move(config)) {}

UpdateService::~UpdateService() = default;

QString UpdateService::siteUrl()
{
    QString site = QStringLiteral(ORLISK_SITE_URL);
    // Paths are appended with their own leading "/", so a slash left here would be doubled.
    while (site.endsWith(u'/'))
        site.chop(1);
    return site;
}

UpdateService::Config UpdateService::systemConfig()
{
    Config config;
    config.siteUrl = siteUrl();
    config.manifestUrl = QUrl(siteUrl() + QStringLiteral("/latest.json"));
    config.updatesFolder = QDir(appSupportFolder()).filePath(QStringLiteral("updates"));
    config.publisher = QStringLiteral(ORLISK_INSTALLER_PUBLISHER);
#ifdef Q_OS_WIN
    config.installsInApp = true;
#else
    // The manifest's installer is a Windows program: elsewhere the release page is offered instead.
    config.installsInApp = false;
#endif
    return config;
}

// Empty when no version function was given; versionNumbers reads that as 0.0.0, so a manifest
// version above it counts as newer.
QString UpdateService::appVersion() const
{
    return m_config.appVersion ? m_config.appVersion() : QString();
}

QString UpdateService::appPageUrl(const QString &language) const
{
    // The match is exact: "fr" gives "/fr/apps/focus/" after the site, while "fr-CA" gets the path
    // without a prefix.
    const bool prefixed = language == QLatin1String("ar") || language == QLatin1String("fr");
    return m_config.siteUrl + (prefixed ? QLatin1Char('/') + language : QString()) + QStringLiteral("/apps/focus/");
}

QNetworkAccessManager *UpdateService::makeClient(QObject *parent)
{
    auto *client = new QNetworkAccessManager(parent);
    client->setCookieJar(nullptr);
    // Under this policy a redirect is followed only after redirectAllowed is emitted, so a reply
    // needs guardRedirects to get past its first hop.
    client->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    return client;
}

QNetworkRequest UpdateService::secureRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Replaces the system's authorities instead of adding to them: with a list configured, only
    // its certificates are trusted.
    if (!m_config.caCertificates.isEmpty())
        tls.setCaCertificates(m_config.caCertificates);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Left to Qt, the request would name the system's language: the user's, not the program's business.
    request.setRawHeader("Accept-Language", "*");
    return request;
}

// Compares each hop with the first request's address, not with the hop before, so a chain cannot
// drift to another host step by step. The reply is also the connection's context, so the handler
// lives no longer than it does.
void UpdateService::guardRedirects(QNetworkReply *reply, const QUrl &origin)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin](const QUrl &target) {
        const bool sameHost = target.host().compare(origin.host(), Qt::CaseInsensitive) == 0
            && effectivePort(target) == effectivePort(origin);
        if (isSecureUrl(target.toString()) && sameHost) {
            emit reply->redirectAllowed();
            return;
        }
        const QString reason = QStringLiteral("redirect to %1 refused").arg(target.toDisplayString());
        qCWarning(lcUpdates) << "following a redirect:" << reason;
        // Stored before the abort, because aborting finishes the reply and the finished handler
        // reads the reason through refusedRedirect. With no refusal the property is unset and
        // reads as empty text.
        reply->setProperty(refusedRedirectProperty, reason);
        reply->abort();
    });
}

QString UpdateService::refusedRedirect(const QNetworkReply *reply)
{
    return reply->property(refusedRedirectProperty).toString();
}

void UpdateService::checkForUpdate(QObject *context, std::function<void(std::optional<ReleaseInfo>)> done)
{
    // Everything of one check hangs on this client: it goes, with its reply and timer, when the check ends.
    QNetworkAccessManager *client = makeClient(this);
    QPointer<QObject> guard(context);
    auto finish = [client, guard, done = std::move(done)](std::optional<ReleaseInfo> result) {
        // Deleted later, not at once: this can run inside a signal of the client's own reply.
        client->deleteLater();
        if (guard && done)
            done(std::move(result));
    };

    QUrl url = m_config.manifestUrl;
    if (!isSecureUrl(url.toString())) {
        qCWarning(lcUpdates) << "checking for an update: the manifest's address is not https:" << url;
        // Even this early failure goes through the event loop, so `done` is not called before
        // checkForUpdate returns.
        QTimer::singleShot(0, client, [finish] { finish(std::nullopt); });
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    // The time in milliseconds makes the address differ from check to check, so a cache on the way
    // has no stored answer for it. Any query already in manifestUrl is replaced.
    url.setQuery(query);

    QNetworkReply *reply = client->get(secureRequest(url));
    guardRedirects(reply, url);
    struct Received
    {
        QByteArray body;
        bool overCap = false;
        bool timedOut = false;
    };
    // Shared by the handlers below, which run after this function has returned.
    auto received = std::make_shared<Received>();
    const qint64 cap = m_config.limits.manifestBytes;
    // Reads what has come, never more than one byte over the cap.
    auto take = [reply, received, cap] {
        // The extra byte tells a full manifest from one too large: with a cap of 65536, a body of
        // 65536 passes and the 65537th byte sets overCap. The flag is set before the abort so that
        // the finished handler can see it.
        received->body.append(reply->read(cap + 1 - received->body.size()));
        if (received->body.size() > cap && !received->overCap) {
            received->overCap = true;
            reply->abort();
        }
    };
    // Runs once for the whole check and is not restarted when data arrives, so a slow trickle of
    // bytes cannot prolong it.
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, [reply, received] {
        received->timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    const QString currentVersion = appVersion();
    const QString appPage = appPageUrl();
    QObject::connect(reply, &QNetworkReply::finished, client,
                     [reply, received, take, finish, currentVersion, appPage] {
        reply->deleteLater();
        // Collects bytes still buffered at the end. This comes before the tests below because it
        // can itself set overCap.
        if (!received->timedOut && !received->overCap && reply->error() == QNetworkReply::NoError)
            take();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The check's own reasons come first: after an abort the reply reports only a cancelled
        // operation, which would hide the real cause.
        QString failure;
        if (received->timedOut)
            failure = QStringLiteral("no complete answer in time");
        else if (received->overCap)
            failure = QStringLiteral("the manifest is larger than allowed");
        else if (!refusedRedirect(reply).isEmpty())
            failure = refusedRedirect(reply);
        else if (reply->error() != QNetworkReply::NoError)
            failure = reply->errorString();
        else if (status != 200)
            failure = QStringLiteral("HTTP %1").arg(status);
        if (!failure.isEmpty()) {
            qCWarning(lcUpdates) << "checking for an update:" << failure;
            finish(std::nullopt);
            return;
        }
        finish(releaseFromManifest(received->body, currentVersion, appPage));
    });
    limit->start(m_config.limits.check);
}
