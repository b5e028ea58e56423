#pragma once

#include "ReleaseInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

class InstallerLauncher;
class PublisherCheck;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Finds a newer version in the maker's manifest, and holds what the downloads of the about panel share: where
// installers go, whom to trust and how to start them. Made once by the application root; tests point it at
// their own server through its configuration.
class UpdateService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")

public:
    // The bounds of every request.
    struct Limits
    {
        std::chrono::milliseconds check{6000};     // the whole manifest request, up to its last byte
        std::chrono::milliseconds response{30000}; // an installer request, up to its status line and headers
        std::chrono::milliseconds stall{30000};    // an installer body with no byte coming
        qint64 manifestBytes = 64 * 1024;
        qint64 installerBytes = 512LL * 1024 * 1024; // when the manifest gives no size
    };

    struct Config
    {
        QString siteUrl;                      // the maker's site, "https://…" with no trailing "/"
        QUrl manifestUrl;                     // the manifest's address, without the query
        QList<QSslCertificate> caCertificates; // the authorities trusted; empty: the system's
        QString updatesFolder;                // where installers are saved
        QString publisher;                    // the signer installers must carry; empty: the digest suffices
        const PublisherCheck *publisherCheck = nullptr; // required when `publisher` is set
        InstallerLauncher *launcher = nullptr;          // null: nothing can be installed
        std::function<QString()> appVersion;  // the running version
        std::function<bool(const QUrl &)> openLink; // hands a page to the user's browser
        bool installsInApp = false;           // whether the manifest's installer is for this system
        Limits limits;
    };

    explicit UpdateService(Config config, QObject *parent = nullptr);
    ~UpdateService() override;

    // The configuration of this build on this system. The launcher, the publisher check and the link opener
    // are the caller's to give.
    [[nodiscard]] static Config systemConfig();
    // The maker's site as the build names it ("https://…", no trailing "/").
    [[nodiscard]] static QString siteUrl();

    [[nodiscard]] const Config &config() const { return m_config; }
    [[nodiscard]] QString appVersion() const;
    // The app page on the site, in a language ("en", "ar", "fr"; nothing before the path for English, and for
    // a language the site has no pages in).
    [[nodiscard]] QString appPageUrl(const QString &language = QString()) const;

    // Asks the manifest for a newer version. `done` gets the release, or none when there is none and for
    // every failure; it is called on this thread, later, unless `context` is gone by then.
    void checkForUpdate(QObject *context, std::function<void(std::optional<ReleaseInfo>)> done);

    // A GET of `url` under the rules of every request here: the trusted authorities, TLS 1.2 or later, no
    // cache, redirects only to https on the same host and port. `origin` is the first request's address.
    [[nodiscard]] QNetworkRequest secureRequest(const QUrl &url) const;
    // Watches a reply's redirects: each hop must stay https on the origin's host and port, else the reply is
    // aborted and `refusedRedirect` gives the reason.
    static void guardRedirects(QNetworkReply *reply, const QUrl &origin);
    [[nodiscard]] static QString refusedRedirect(const QNetworkReply *reply);
    // A network client for one request, with no cookies, no cache and the system's proxy.
    [[nodiscard]] static QNetworkAccessManager *makeClient(QObject *parent);

private:
    Config m_config;
};
