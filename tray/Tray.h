#pragma once

#include "GlobalShortcuts.h"
#include "Notifier.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class PreferenceStore;
class SettingsController;

// The program's presence on the desktop beside its window: whether a tray icon shows, the notifications,
// the global shortcuts and where the capture box's thoughts go. Owned by the application root.
class Tray : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    Q_PROPERTY(Notifier *notifier READ notifier CONSTANT)
    Q_PROPERTY(GlobalShortcuts *shortcuts READ shortcuts CONSTANT)
    // The desktop has a tray to show an icon in (without one, the tray icon is not even made: the toolkit
    // would report its absence as an error).
    Q_PROPERTY(bool hostPresent READ hostPresent NOTIFY hostPresentChanged)
    // The tray icon shows: the system has a tray (set by the tray icon itself).
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY availableChanged)
    // Closing the window hides it: the setting is on and a tray icon brings the window back.
    Q_PROPERTY(bool keepsWindow READ keepsWindow NOTIFY keepsWindowChanged)
    // Where the capture box's thoughts go: an object with `bool addThought(string)`; none until the
    // program's thought list is handed over.
    Q_PROPERTY(QObject *thoughtSink READ thoughtSink WRITE setThoughtSink NOTIFY thoughtSinkChanged)

public:
    // `notifier` may be null: the tray icon's messages serve. `shortcuts` may be null: none.
    Tray(PreferenceStore &store, const SettingsController &settings, std::unique_ptr<Notifier> notifier,
         std::unique_ptr<GlobalShortcuts> shortcuts, bool hostPresent, QObject *parent = nullptr);

    // Whether the desktop has a tray, given to `answer` on this thread while `context` lives: on Linux a
    // StatusNotifierWatcher on the session bus with a host registered (what the toolkit's tray icon needs),
    // asked without waiting; on Windows always, at once.
    static void querySystemHost(QObject *context, std::function<void(bool)> answer);
    ~Tray() override;

    [[nodiscard]] Notifier *notifier() const { return m_notifier.get(); }
    [[nodiscard]] GlobalShortcuts *shortcuts() const { return m_shortcuts.get(); }
    [[nodiscard]] bool hostPresent() const { return m_hostPresent; }
    // The desktop's answer to whether it has a tray, when it comes after the tray was made.
    void setHostPresent(bool present);
    [[nodiscard]] bool available() const { return m_available; }
    void setAvailable(bool available);
    [[nodiscard]] bool keepsWindow() const;
    [[nodiscard]] QObject *thoughtSink() const { return m_thoughtSink; }
    void setThoughtSink(QObject *sink);

    // Hands `text` to the thought sink; whether it was kept (false without a sink, or for a text the list's
    // rules refuse).
    Q_INVOKABLE bool saveThought(const QString &text);
    // True the first time the window is hidden in the tray (ever, for this user): the notice of where it
    // went is due. Remembers that it was given.
    Q_INVOKABLE bool takeHiddenNotice();

    // The window of the program that has the focus now, and giving the focus back to it (the capture box
    // hands it back when it closes). Windows only; elsewhere the window manager gives it back itself, and
    // these do nothing.
    Q_INVOKABLE QVariant focusedWindow() const;
    Q_INVOKABLE void returnFocus(const QVariant &window) const;

    // Where the compact window was last left (its top-left corner), if anywhere; a null variant when it
    // never was.
    Q_INVOKABLE QVariant compactPlace() const;
    Q_INVOKABLE void saveCompactPlace(qreal x, qreal y);

    static inline const QString hiddenNoticeKey = QStringLiteral("trayNoticeShown");
    static inline const QString compactXKey = QStringLiteral("compact_winX");
    static inline const QString compactYKey = QStringLiteral("compact_winY");

signals:
    void availableChanged();
    void hostPresentChanged();
    void keepsWindowChanged();
    void thoughtSinkChanged();

private:
    PreferenceStore &m_store;
    const SettingsController &m_settings;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<GlobalShortcuts> m_shortcuts;
    bool m_hostPresent = false;
    bool m_available = false;
    bool m_keepsWindow = false;
    QPointer<QObject> m_thoughtSink;
};
