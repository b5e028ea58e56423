#pragma once

#include "LocalizedText.h"
#include "ReleaseInfo.h"
#include "UpdateDownloader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class UpdateService;

// The about panel's update state: the version the user runs, whether a check is running, what the last check
// found, and the panel's own downloader. Made with the panel, it lives as long as the panel; when it goes, its
// download is abandoned. The Updates card shows it and keeps no state of its own.
class UpdatesState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UpdateService *service READ service WRITE setService NOTIFY serviceChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(bool upToDate READ upToDate NOTIFY changed)
    Q_PROPERTY(bool hasRelease READ hasRelease NOTIFY changed)
    Q_PROPERTY(QString releaseVersion READ releaseVersion NOTIFY changed)
    // The installer's size, "12.3 MB"; empty without one.
    Q_PROPERTY(QString releaseSizeText READ releaseSizeText NOTIFY changed)
    // The card offers "Download" (else "Update", the release page): an installer for this system that can be
    // verified.
    Q_PROPERTY(bool offersDownload READ offersDownload NOTIFY changed)
    Q_PROPERTY(UpdateDownloader *downloader READ downloader CONSTANT)

public:
    explicit UpdatesState(QObject *parent = nullptr);
    ~UpdatesState() override;

    [[nodiscard]] UpdateService *service() const { return m_service; }
    void setService(UpdateService *service);

    [[nodiscard]] QString versionText() const { return m_versionText; }
    [[nodiscard]] bool checking() const { return m_checking; }
    [[nodiscard]] bool upToDate() const { return m_upToDate; }
    [[nodiscard]] bool hasRelease() const { return m_release.has_value(); }
    [[nodiscard]] std::optional<ReleaseInfo> release() const { return m_release; }
    [[nodiscard]] QString releaseVersion() const { return m_release ? m_release->version : QString(); }
    [[nodiscard]] QString releaseSizeText() const;
    [[nodiscard]] bool offersDownload() const;
    [[nodiscard]] UpdateDownloader *downloader() const { return m_downloader; }

    // Checks for a newer version, from a reset downloader.
    Q_INVOKABLE void checkNow();
    // Downloads the release found (also "Retry").
    Q_INVOKABLE void download();
    Q_INVOKABLE void install();
    // Opens the release's page, or the app page in the interface language when no release is known.
    Q_INVOKABLE void openReleasePage();

    // The failure box's text for the downloader's failure, in the interface language.
    Q_INVOKABLE QString failureMessage(const QString &code) const;
    // round(progress × 100), halves away from zero.
    Q_INVOKABLE static int percent(double progress);
    // `bytes` ÷ 1,048,576 with one decimal and " MB"; empty for none or 0.
    [[nodiscard]] static QString sizeText(qint64 bytes);

signals:
    void serviceChanged();
    void changed();

private:
    QPointer<UpdateService> m_service;
    UpdateDownloader *m_downloader = nullptr;
    QString m_versionText;
    bool m_checking = false;
    bool m_upToDate = false;
    std::optional<ReleaseInfo> m_release;
    LanguageDependency m_language;
};
