/*
 * Holds what an update card shows and passes its actions on to the service and the downloader.
 * checkNow asks the service for a release and stores the answer; download then hands that release
 * to the downloader, and install starts the result. Changes in the downloader are forwarded as
 * this object's own `changed`. Until setService has supplied a service, checks and page opening do
 * nothing.
 */
#include "UpdatesState.h"

#include "UpdateService.h"
#include "UpdatesLog.h"

#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <cmath>

UpdatesState::UpdatesState(QObject *parent) : QObject(parent), m_downloader(new UpdateDownloader(nullptr, this))
{
    // The card follows the downloader.
    connect(m_downloader, &UpdateDownloader::changed, this, &UpdatesState::changed);
}

UpdatesState::~UpdatesState()
{
    // The downloader is a child, deleted only after this body has run; disposing of it here keeps
    // a running transfer from signalling a half-destroyed owner.
    m_downloader->dispose();
}

void UpdatesState::setService(UpdateService *service)
{
    if (m_service == service)
        return;
    if (m_service) {
        qCWarning(lcUpdates) << "the update state keeps its first service";
        return;
    }
    m_service = service;
    // The downloader of this panel works with the service's folder, trust and launcher.
    m_downloader->setService(service);
    m_versionText = service ? service->appVersion() : QString();
    emit serviceChanged();
    emit changed();
}

QString UpdatesState::releaseSizeText() const
{
    return m_release && m_release->size ? sizeText(*m_release->size) : QString();
}

bool UpdatesState::offersDownload() const
{
    return m_release && m_service && m_service->config().installsInApp && m_release->hasVerifiableInstaller();
}

void UpdatesState::checkNow()
{
    // One check at a time: m_checking stays set until the callback clears it.
    if (!m_service || m_checking)
        return;
    m_downloader->reset();
    m_checking = true;
    m_upToDate = false;
    emit changed();
    m_service->checkForUpdate(this, [this](std::optional<ReleaseInfo> release) {
        // The earlier release stays in place during a check, so a download of it may have begun
        // since the first reset; it must not be shown as belonging to the new one.
        m_downloader->reset();
        m_checking = false;
        m_release = std::move(release);
        m_upToDate = !m_release;
        emit changed();
    });
}

void UpdatesState::download()
{
    if (m_release)
        m_downloader->download(*m_release);
}

void UpdatesState::install()
{
    (void)m_downloader->install();
}

void UpdatesState::openReleasePage()
{
    // Calling an empty std::function would throw, so a missing link opener ends it here.
    if (!m_service || !m_service->config().openLink)
        return;
    const UpdateService::Config &config = m_service->config();
    QUrl page;
    if (m_release) {
        page = QUrl(m_release->pageUrl);
    } else {
        // There is no engine when the object was not made by QML; the page without a language
        // prefix is used then.
        const QQmlEngine *engine = qmlEngine(this);
        page = QUrl(m_service->appPageUrl(engine ? engine->uiLanguage() : QString()));
    }
    if (!config.openLink(page))
        qCWarning(lcUpdates) << "opening the release page failed:" << page;
}

QString UpdatesState::failureMessage(const QString &code) const
{
    m_language.touch(this);
    return UpdateDownloader::failureMessage(code);
}

int UpdatesState::percent(double progress)
{
    // Clamping does not remove a NaN, so it is caught before rounding. 0.426 gives 43, and 1.2
    // gives 100.
    if (!std::isfinite(progress))
        return 0;
    return static_cast<int>(std::lround(std::clamp(progress, 0.0, 1.0) * 100.0));
}

QString UpdatesState::sizeText(qint64 bytes)
{
    // An unknown or zero size shows as no text. 1572864 bytes are divided to 1.5.
    if (bytes <= 0)
        return {};
    return LocalizedText::oneDecimal(double(bytes) / 1048576.0) + QStringLiteral(" MB");
}
