/*
 * Gathers signs that the user is away and passes them to the tracking base class as locked,
 * sleeping, woke or idle reports. Lock and sleep arrive as D-Bus signals at a listener object,
 * whose callbacks update the state in the backend and then report it; idle time is polled from the
 * X server instead. The callbacks are set before any signal is connected, and the session's lock
 * state is read only after its path has been found and its changes are followed. Each source may
 * be missing without stopping the others.
 */
#include "SystemAwaySource.h"

#include "PlatformLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QVariantMap>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {

constexpr auto login1Service = "org.freedesktop.login1";
constexpr auto login1Path = "/org/freedesktop/login1";
constexpr auto managerInterface = "org.freedesktop.login1.Manager";
constexpr auto sessionInterface = "org.freedesktop.login1.Session";
constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties";
constexpr auto screenSaverInterface = "org.freedesktop.ScreenSaver";
constexpr int callTimeoutMs = 3000;

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// Takes off D-Bus variant wrappers however deeply they are nested; a value that has none comes
// back unchanged.
QVariant unwrap(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// The X server's time since the last input, through its screen-saver extension, on a connection of its own.
class X11Idle
{
public:
    // Every early return leaves m_connection null, which is how available() and idleMillis() learn
    // that there is no idle time to read.
    X11Idle()
    {
        const char *display = std::getenv("DISPLAY");
        if (!display || !*display)
            return;
        // In a Wayland session the X server (Xwayland) sees only the input sent to X windows: its idle time
        // would grow while the user types elsewhere.
        const char *wayland = std::getenv("WAYLAND_DISPLAY");
        if ((wayland && *wayland) || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
            qCInfo(lcPlatform) << "a Wayland session: idle is not noticed (a lock still is)";
            return;
        }
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for, and the object still has to be released through close().
        if (xcb_connection_has_error(m_connection)) {
            qCWarning(lcPlatform) << "connecting to the X server for the idle time failed; idle is not noticed";
            close();
            return;
        }
        // The reply belongs to xcb's cache for this connection and must not be freed here, unlike
        // the reply in idleMillis().
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection, &xcb_screensaver_id);
        if (!extension || !extension->present) {
            qCWarning(lcPlatform) << "the X server has no screen-saver extension; idle is not noticed";
            close();
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // Steps to the screen that DISPLAY names: for ":0.1" screenNumber is 1, so one step is
        // made, and with two screens rem goes from 2 to 1. If rem reaches 0, that screen does not
        // exist.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem <= 0) {
            close();
            return;
        }
        m_root = screens.data->root;
    }
    ~X11Idle() { close(); }
    // A copy would hold the same connection pointer, and the second destructor would disconnect it
    // again.
    X11Idle(const X11Idle &) = delete;
    X11Idle &operator=(const X11Idle &) = delete;

    [[nodiscard]] bool available() const { return m_connection != nullptr; }

    // Milliseconds since the last input; -1 when it cannot be read.
    [[nodiscard]] qint64 idleMillis() const
    {
        if (!m_connection)
            return -1;
        xcb_generic_error_t *error = nullptr;
        // Waits for the server's answer, so the calling thread blocks for one round trip. The
        // reply and the error are both allocated by xcb and freed here by whoever receives them.
        xcb_screensaver_query_info_reply_t *reply = xcb_screensaver_query_info_reply(
            m_connection, xcb_screensaver_query_info(m_connection, m_root), &error);
        if (!reply) {
            // A null reply can come without an error object, for instance when the connection
            // broke; the log then shows -1.
            qCWarning(lcPlatform) << "reading the X server's idle time failed, error"
                                  << (error ? int(error->error_code) : -1);
            std::free(error);
            return -1;
        }
        const qint64 idle = reply->ms_since_user_input;
        std::free(reply);
        return idle;
    }

private:
    // Clearing the pointer makes a second call do nothing, as when the constructor gave up early
    // and the destructor runs later.
    void close()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace

// Receives the buses' signals; a QObject of its own so that the header stays free of D-Bus types.
class AwayBusListener : public QObject
{
    Q_OBJECT
public:
    // All four must be set before a signal is connected, since the slots call them unchecked and
    // an empty std::function throws.
    std::function<void(bool)> onLockedHint;
    std::function<void(bool)> onScreenSaver;
    std::function<void(bool)> onPrepareForSleep;
    std::function<void()> onLockedHintInvalidated;

public slots:
    // The slots are connected by their signature text through SLOT(), so a changed name or
    // parameter list here fails only at run time, with a warning.
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
    {
        if (interface != latin(sessionInterface))
            return;
        // A changed property comes either with its new value or merely listed as invalidated; in
        // the second case the value has to be fetched with a call.
        const auto hint = changed.constFind(QStringLiteral("LockedHint"));
        if (hint != changed.constEnd())
            onLockedHint(unwrap(*hint).toBool());
        else if (invalidated.contains(QStringLiteral("LockedHint")))
            onLockedHintInvalidated();
    }
    void screenSaverActiveChanged(bool active) { onScreenSaver(active); }
    void prepareForSleep(bool start) { onPrepareForSleep(start); }
};

// State shared by the callbacks. The listener is declared after the connections and so is
// destroyed before them.
struct SystemAwaySource::Backend
{
    QDBusConnection system;
    QDBusConnection session;
    AwayBusListener listener;
    X11Idle x11;
    QString sessionPath;
    bool lockedHint = false;
    bool screenSaverActive = false;
};

SystemAwaySource::SystemAwaySource(const SteadyClock &clock, QObject *parent)
    : SystemAwaySource(clock, Buses{}, parent)
{
}

// An empty name in `buses` selects the standard bus; any other must name a connection already
// opened under it in Qt D-Bus, otherwise that bus counts as not connected.
SystemAwaySource::SystemAwaySource(const SteadyClock &clock, const Buses &buses, QObject *parent)
    : TrackedAwaySource(clock, parent)
    , m_backend(new Backend{
          .system = buses.systemConnection.isEmpty() ? QDBusConnection::systemBus()
                                                     : QDBusConnection(buses.systemConnection),
          .session = buses.sessionConnection.isEmpty() ? QDBusConnection::sessionBus()
                                                       : QDBusConnection(buses.sessionConnection),
          .listener = {},
          .x11 = {},
          .sessionPath = {},
      })
{
    Backend &b = *m_backend;
    // Either sign alone means locked. If the hint is true and the screen saver then turns
    // inactive, the result stays locked until the hint turns false too, which is why both are
    // stored separately.
    const auto applyLocked = [this] { reportLocked(m_backend->lockedHint || m_backend->screenSaverActive); };
    b.listener.onLockedHint = [this, applyLocked](bool locked) {
        m_backend->lockedHint = locked;
        applyLocked();
    };
    b.listener.onScreenSaver = [this, applyLocked](bool active) {
        m_backend->screenSaverActive = active;
        applyLocked();
    };
    // logind sends true just before the machine sleeps and false after it resumes.
    b.listener.onPrepareForSleep = [this](bool start) {
        if (start)
            reportSleeping();
        else
            reportWoke();
    };

    // The session's lock state and sleep, from logind on the system bus.
    const auto readLockedHint = [this] {
        // Needs sessionPath, which is empty until GetSession has answered. No invalidation can
        // call this earlier, because PropertiesChanged is connected only after the path is set.
        Backend &backend = *m_backend;
        QDBusMessage get = QDBusMessage::createMethodCall(latin(login1Service), backend.sessionPath,
                                                          latin(propertiesInterface), QStringLiteral("Get"));
        get << latin(sessionInterface) << QStringLiteral("LockedHint");
        auto *call = new QDBusPendingCallWatcher(backend.system.asyncCall(get, callTimeoutMs), this);
        // The watcher is emitting this signal, so it is deleted later rather than here. On failure
        // the last known hint is kept.
        connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *watcher) {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                qCWarning(lcPlatform) << "reading the session's LockedHint failed:" << reply.errorMessage();
                return;
            }
            // The answer takes the same way as a change signal, so the stored hint and the report
            // stay in step.
            m_backend->listener.onLockedHint(unwrap(reply.arguments().constFirst()).toBool());
        });
    };
    b.listener.onLockedHintInvalidated = readLockedHint;
    if (b.system.isConnected()) {
        if (!b.system.connect(latin(login1Service), latin(login1Path), latin(managerInterface),
                              QStringLiteral("PrepareForSleep"), &b.listener, SLOT(prepareForSleep(bool))))
            qCWarning(lcPlatform) << "watching logind's PrepareForSleep failed:" << b.system.lastError().message();
        // This process's session: the one XDG_SESSION_ID names, else the one logind finds for it.
        const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID", QStringLiteral("auto"));
        QDBusMessage find = QDBusMessage::createMethodCall(latin(login1Service), latin(login1Path),
                                                           latin(managerInterface), QStringLiteral("GetSession"));
        find << sessionId;
        // Asynchronous, so construction does not wait for logind; a call left unanswered ends as
        // an error after callTimeoutMs.
        auto *call = new QDBusPendingCallWatcher(b.system.asyncCall(find, callTimeoutMs), this);
        connect(call, &QDBusPendingCallWatcher::finished, this, [this, readLockedHint](QDBusPendingCallWatcher *watcher) {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                qCWarning(lcPlatform) << "finding the logind session failed; a lock is noticed only through the screen saver:"
                                      << reply.errorMessage();
                return;
            }
            Backend &backend = *m_backend;
            backend.sessionPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
            if (backend.sessionPath.isEmpty())
                return;
            if (!backend.system.connect(latin(login1Service), backend.sessionPath, latin(propertiesInterface),
                                        QStringLiteral("PropertiesChanged"), &backend.listener,
                                        SLOT(propertiesChanged(QString, QVariantMap, QStringList))))
                qCWarning(lcPlatform) << "watching the session's properties failed:"
                                      << backend.system.lastError().message();
            // Read after subscribing: in the other order, a lock falling between the read and the
            // subscription would be missed.
            readLockedHint();
        });
    } else {
        qCWarning(lcPlatform) << "no system bus; a lock and sleep are not noticed through logind";
    }

    // The screen saver on the session bus, from whichever program provides it, under either path in use.
    if (b.session.isConnected()) {
        // The empty service name accepts the signal from any sender. A program that emits it on
        // both paths calls the slot twice, which only stores the same state again.
        for (const char *path : {"/org/freedesktop/ScreenSaver", "/ScreenSaver"}) {
            if (!b.session.connect(QString(), latin(path), latin(screenSaverInterface), QStringLiteral("ActiveChanged"),
                                   &b.listener, SLOT(screenSaverActiveChanged(bool))))
                qCWarning(lcPlatform) << "watching the screen saver failed:" << b.session.lastError().message();
        }
    }

    // Idle: read every few seconds.
    if (b.x11.available()) {
        // Polled because idle time is a number to be asked for, not a signal; a report can
        // therefore lag by about two seconds.
        m_poll.setInterval(2000);
        connect(&m_poll, &QTimer::timeout, this, &SystemAwaySource::pollIdle);
        m_poll.start();
    }
}

SystemAwaySource::~SystemAwaySource() = default;

bool SystemAwaySource::readsIdle() const
{
    return m_backend->x11.available();
}

void SystemAwaySource::pollIdle()
{
    const qint64 idle = m_backend->x11.idleMillis();
    // A failed reading is -1 and is skipped, so it is not taken for fresh input; 0 is a real
    // reading and is reported.
    if (idle >= 0)
        reportIdleMillis(idle);
}

#include "SystemAwaySource.moc"
