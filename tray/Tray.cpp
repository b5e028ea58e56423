/*
 * Ties the tray's state to the settings and the preference store for the rest of the program. A
 * change of settings or of the tray icon's availability runs the same step, which applies the
 * shortcuts again and works out whether closing the window only hides it. Captured thoughts are
 * passed on to a sink object, and the compact window's place and the one-time notice go through
 * the store.
 */
#include "Tray.h"

#include "PreferenceStore.h"
#include "SettingsController.h"
#include "TrayLog.h"

#include <QPointF>

#include <cmath>

// Null arguments are replaced here, so m_notifier and m_shortcuts are never null afterwards and
// are used without a check.
Tray::Tray(PreferenceStore &store, const SettingsController &settings, std::unique_ptr<Notifier> notifier,
           std::unique_ptr<GlobalShortcuts> shortcuts, bool hostPresent, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_notifier(notifier ? std::move(notifier) : std::make_unique<TrayMessageNotifier>())
    , m_shortcuts(shortcuts ? std::move(shortcuts) : std::make_unique<GlobalShortcuts>(nullptr, ShortcutSupport::unsupported))
    , m_hostPresent(hostPresent)
{
    const auto follow = [this] {
        const AppSettings s = m_settings.settings();
        m_shortcuts->apply(s.startPauseShortcut(), s.jotShortcut());
        const bool keeps = m_available && s.keepInTray();
        // The member is written before the signal goes out, so a slot that reads keepsWindow()
        // sees the new value.
        if (keeps != m_keepsWindow) {
            m_keepsWindow = keeps;
            emit keepsWindowChanged();
        }
    };
    connect(&m_settings, &SettingsController::settingsChanged, this, follow);
    connect(this, &Tray::availableChanged, this, follow);
    // The signals tell only of later changes, so the starting settings are applied by hand.
    follow();
}

Tray::~Tray() = default;

void Tray::setHostPresent(bool present)
{
    if (present == m_hostPresent)
        return;
    m_hostPresent = present;
    emit hostPresentChanged();
}

void Tray::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged();
}

bool Tray::keepsWindow() const
{
    return m_keepsWindow;
}

void Tray::setThoughtSink(QObject *sink)
{
    if (sink == m_thoughtSink)
        return;
    m_thoughtSink = sink;
    emit thoughtSinkChanged();
}

bool Tray::saveThought(const QString &text)
{
    // m_thoughtSink is a QPointer, so it is also null once the sink has been destroyed.
    if (!m_thoughtSink) {
        qCWarning(lcTray) << "saving a thought from the capture box: no thought list to keep it";
        return false;
    }
    bool kept = false;
    // The method is found by name at run time: it must be a slot or invokable taking a QString and
    // returning bool, or the call fails and nothing is kept.
    if (!QMetaObject::invokeMethod(m_thoughtSink, "addThought", Q_RETURN_ARG(bool, kept), Q_ARG(QString, text))) {
        qCWarning(lcTray) << "saving a thought from the capture box: the thought list takes no addThought(text)";
        return false;
    }
    return kept;
}

QVariant Tray::compactPlace() const
{
    try {
        const std::optional<double> x = m_store.getDouble(compactXKey);
        const std::optional<double> y = m_store.getDouble(compactYKey);
        // Within a safe envelope: a hand-edited store may hold anything.
        if (x && y && std::isfinite(*x) && std::isfinite(*y) && std::abs(*x) < 1e6 && std::abs(*y) < 1e6)
            return QPointF(*x, *y);
    } catch (const std::exception &error) {
        qCWarning(lcTray) << "reading the compact window's place:" << error.what();
    }
    return {};
}

void Tray::saveCompactPlace(qreal x, qreal y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    m_store.setDouble(compactXKey, x);
    m_store.setDouble(compactYKey, y);
}

bool Tray::takeHiddenNotice()
{
    try {
        // An unset key counts as not given. A read that throws does too, so the notice is then
        // shown rather than lost.
        if (m_store.getBool(hiddenNoticeKey).value_or(false))
            return false;
    } catch (const std::exception &error) {
        qCWarning(lcTray) << "reading whether the tray notice was given:" << error.what();
    }
    // Stored before answering, so the next call finds it and returns false.
    m_store.setBool(hiddenNoticeKey, true);
    return true;
}
