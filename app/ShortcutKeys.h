#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickItem;

// The program's keys, seen by the window before any control: the timer keys work whatever control has the
// focus (except a text field being typed in, and an open dialog), under every keyboard layout. A key is
// known by the Latin letter or digit it types or, when the layout types none (Arabic letters, the French
// number row's "&" and "é"), by the physical key it is.
class ShortcutKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // The timer page shows: Space, S, R, F, J, 1 and 2 work.
    Q_PROPERTY(bool timerKeys MEMBER m_timerKeys NOTIFY keysChanged)
    // The end-of-phase page shows: Enter starts the next phase, Escape dismisses it.
    Q_PROPERTY(bool phaseEndKeys MEMBER m_phaseEndKeys NOTIFY keysChanged)

public:
    enum class Action {
        none,
        toggleTimer,  // Space
        skip,         // S
        reset,        // R
        finish,       // F
        jot,          // J
        pomodoro,     // 1
        openSession,  // 2
        page,         // Ctrl+1, Ctrl+2, Ctrl+3 (the page in `pageIndex`)
        help,         // ?
        confirm,      // Enter, Return
        cancel,       // Escape
    };
    Q_ENUM(Action)

    struct Key
    {
        Action action = Action::none;
        int pageIndex = -1;
    };

    // How the platform numbers physical keys in QKeyEvent::nativeScanCode: the PC scan code (Windows), the
    // same code + 8 (X11 and Wayland keycodes), or not at all.
    enum class ScanCodes { none, pc, pcPlus8 };
    [[nodiscard]] static ScanCodes platformScanCodes();

    // What a key press means, from what the event says.
    [[nodiscard]] static Key classify(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                      const QString &text, ScanCodes scanCodes);

    explicit ShortcutKeys(QObject *parent = nullptr);
    ~ShortcutKeys() override;

    [[nodiscard]] QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_window.data()); }
    void setWindow(QQuickWindow *window);

signals:
    void windowChanged();
    void keysChanged();

    void toggleTimer();
    void skip();
    void reset();
    void finish();
    // J: open the jot sheet.
    void jotThought();
    // 1 (false) or 2 (true).
    void modeChosen(bool openSession);
    void pageChosen(int index);
    void helpRequested();
    void confirm();
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handle(QKeyEvent *event);
    [[nodiscard]] static bool isTyping(QQuickItem *item);
    [[nodiscard]] static bool isInDialog(QQuickItem *item);
    [[nodiscard]] static bool isButton(QQuickItem *item);
    // Presses and releases Space on the button, which clicks it as its own key would.
    static void pressWithSpace(QQuickItem *button);

    // Kept as a plain object: while the window is being destroyed it is no longer a QQuickWindow, and only
    // its address may be compared with the events' receivers.
    QPointer<QObject> m_window;
    bool m_timerKeys = false;
    bool m_phaseEndKeys = false;
};
