#pragma once

#include "ShortcutGrabber.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The program's two global shortcuts, Start/Pause and Jot a thought, taken from the system whenever the
// settings name them, with what became of each for the settings screen.
class GlobalShortcuts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tray")
    // ShortcutSupport: 0 available, 1 the desktop (Wayland) does not allow it, 2 no known display server.
    Q_PROPERTY(int support READ supportIndex CONSTANT)
    Q_PROPERTY(int startPauseStatus READ startPauseStatusIndex NOTIFY statusChanged)
    Q_PROPERTY(int jotStatus READ jotStatusIndex NOTIFY statusChanged)
    // While a new combination is being pressed in the settings, the shortcuts are let go, so that the keys
    // reach the window.
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)

public:
    enum Status { Off = 0, Active = 1, InUse = 2, Unsupported = 3, Unavailable = 4 };
    Q_ENUM(Status)
    enum Id { startPauseId = 1, jotId = 2 };

    // `grabber` may be null: no global shortcuts, for the reason in `support`.
    GlobalShortcuts(std::unique_ptr<ShortcutGrabber> grabber, ShortcutSupport support, QObject *parent = nullptr);
    ~GlobalShortcuts() override;

    // Takes the combinations named (QKeySequence's portable text; empty: off), letting go of the ones
    // held before.
    void apply(const QString &startPause, const QString &jot);

    [[nodiscard]] int supportIndex() const { return int(m_support); }
    [[nodiscard]] Status startPauseStatus() const { return m_startPauseStatus; }
    [[nodiscard]] Status jotStatus() const { return m_jotStatus; }
    [[nodiscard]] int startPauseStatusIndex() const { return int(m_startPauseStatus); }
    [[nodiscard]] int jotStatusIndex() const { return int(m_jotStatus); }
    [[nodiscard]] bool recording() const { return m_recording; }
    void setRecording(bool recording);

    // The portable text of a pressed combination, or empty when it cannot be a global shortcut (no Ctrl,
    // Alt or Meta, or only modifiers pressed).
    Q_INVOKABLE [[nodiscard]] static QString combinationText(int key, int modifiers);
    // The combination as the system writes it ("Ctrl+Alt+Space"; "⌘" on a Mac); empty for none.
    Q_INVOKABLE [[nodiscard]] static QString displayText(const QString &portable);

signals:
    void startPauseTriggered();
    void jotTriggered();
    void statusChanged();
    void recordingChanged();

private:
    Status take(int id, const QString &text);
    void regrab();

    std::unique_ptr<ShortcutGrabber> m_grabber;
    ShortcutSupport m_support;
    QString m_startPause;
    QString m_jot;
    Status m_startPauseStatus = Off;
    Status m_jotStatus = Off;
    bool m_recording = false;
    bool m_applied = false;
};
