/*
 * Keeps the reduced-motion state in step with the Windows client-area animation setting. Watching
 * starts with one direct read, then a native event filter on the application triggers another read
 * for each relevant settings message.
 */
#include "SystemMotion.h"

#include "ClientAreaAnimation.h"
#include "PlatformLog.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

// Reads the setting again when a top-level window hears that it changed.
struct SystemMotion::Watcher : QAbstractNativeEventFilter
{
    explicit Watcher(SystemMotion *owner)
        : motion(owner)
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SETTINGCHANGE && isClientAreaAnimationChange(msg->wParam))
            motion->read();
        // False lets the message go on to Qt and its window; the filter only listens.
        return false;
    }

    SystemMotion *motion;
};

SystemMotion::~SystemMotion()
{
    // The application object may already be gone at this point, and then there is no filter list
    // to leave.
    if (m_watcher && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_watcher);
    delete m_watcher;
}

void SystemMotion::watch()
{
    // Read before the application check, so the state is set even where no filter can be
    // installed.
    read();
    if (!QCoreApplication::instance())
        return;
    m_watcher = new Watcher(this);
    QCoreApplication::instance()->installNativeEventFilter(m_watcher);
}

void SystemMotion::read()
{
    const std::optional<bool> enabled = clientAreaAnimationEnabled();
    if (!enabled) {
        qCWarning(lcPlatform) << "reading the client-area animation setting failed:" << GetLastError();
        return;
    }
    // The setting is the inverse: animations on means motion is not reduced. After a failed read
    // the previous state stays.
    setReduced(!*enabled);
}
