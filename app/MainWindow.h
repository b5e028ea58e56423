#pragma once

#include "WindowBounds.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class PreferenceStore;
class QScreen;

// The program's one window and the operations the rest of the program uses on it: placing it from the
// remembered geometry at start, remembering its geometry whenever it changes, bringing it forward,
// minimising, maximising, moving, resizing and closing it. All sizes and positions are logical units.
class MainWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the program's entry")
    Q_PROPERTY(bool maximized READ maximized NOTIFY windowStateChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY windowStateChanged)
    // The window has put its first frame on the screen. What the first frame does not show is built after
    // it, so that the window appears as soon as it can.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)

public:
    // `store` must be open before the window is shown; it outlives this object.
    explicit MainWindow(PreferenceStore &store, QObject *parent = nullptr);
    ~MainWindow() override;

    // Takes the window that the interface created (still hidden) and gives it the start-up options: no
    // system title bar, the default size centred in its display's work area, the minimum size (960 x 700 and
    // 800 x 560 where the work area is large enough, less on a small or highly scaled screen), a
    // taskbar button and the title "Orlisk Focus". From then on a change of screen, of its
    // resolution or of its scaling fits the window to the new work area.
    void attach(QWindow *window);
    [[nodiscard]] QWindow *window() const { return m_window; }
    [[nodiscard]] bool firstFrameShown() const { return m_firstFrameShown; }

    // Places the window from the stored bounds (the restore within 3 s, else the defaults), then starts
    // remembering its geometry, shows it and gives it the focus. Returns at once; `shownAtStart` follows.
    void showWindowAtStart();
    // Sizes and places the window from the stored bounds; the future fails when the store holds values of
    // the wrong type or the primary work area is too small for the size range.
    QFuture<void> restoreWindowBounds();
    // The default size (960 x 700 where it fits), centred on the display under the pointer.
    void applyDefaultBounds();
    // Gives the window the minimum size of its screen's work area and, unless it is maximised, moves it
    // (shrinking it only when it is larger) so that it lies wholly inside that work area.
    void fitToScreen();
    // Stores whether the window is maximised and, when it is not, its geometry; only values that differ from
    // the stored ones, and nothing while the window is still as start-up placed it. Failures are silent.
    void saveWindowBounds();
    [[nodiscard]] bool boundsSaverAttached() const { return m_boundsSaverAttached; }

    // Restores the window when it is minimised (to its size before: maximised stays maximised), shows it
    // as the active window and gives it the keyboard focus; `done` runs once this has been asked of the
    // system. For the end of a timer phase.
    void bringToFront(std::function<void()> done);
    // For a second launch: shows the window as the active window, returned to its normal size.
    void showOnSecondLaunch();
    // bringToFront for the interface (the tray, the compact window), keeping the window's size.
    Q_INVOKABLE void raiseWindow() { bringToFront({}); }

    Q_INVOKABLE void minimizeWindow();
    // Always maximises; the normal size comes back through toggleMaximize or the system.
    Q_INVOKABLE void maximizeWindow();
    Q_INVOKABLE void toggleMaximize();
    // Hands the pressed pointer to the system, which moves the window until the button is released (with
    // the system's snapping where it has one). Does nothing in full-screen mode. Call while pressed.
    Q_INVOKABLE void startWindowDrag();
    // The same for resizing from `edges` (Qt.LeftEdge | Qt.TopEdge ...). Does nothing while maximised or in
    // full-screen mode.
    Q_INVOKABLE void startWindowResize(int edges);
    // Closes the window, which ends the program.
    Q_INVOKABLE void closeWindow();

    [[nodiscard]] bool maximized() const;
    [[nodiscard]] bool fullScreen() const;

    // How long the geometry must stay still before a move or resize counts as ended.
    static constexpr int settleMs = 300;
    // How long the window waits for its first frame before it builds what that frame does not show anyway.
    static constexpr int firstFrameWaitMs = 2000;

signals:
    void windowStateChanged();
    // showWindowAtStart has placed and shown the window.
    void shownAtStart();
    void firstFrameShownChanged();

private:
    QFuture<WindowBounds::Placement> readPlacement();
    void applyPlacement(const WindowBounds::Placement &placement);
    void applyDefaultsSafely();
    void finishShowAtStart();
    void attachBoundsSaver();
    void markFirstFrameShown();
    void showActive();
    [[nodiscard]] QScreen *screenUnderPointer() const;
    void watchScreen(QScreen *screen);
    // The screen's work area, or its full size when it reports none.
    [[nodiscard]] static QRectF workAreaOf(QScreen *screen);

    PreferenceStore &m_store;
    QPointer<QWindow> m_window;
    bool m_boundsSaverAttached = false;
    bool m_startPlacementSettled = false;
    bool m_maximizeOnShow = false;
    bool m_refitPending = false;
    bool m_firstFrameShown = false;
    QMetaObject::Connection m_screenConnection;
    QMetaObject::Connection m_scaleConnection;
    Qt::WindowStates m_statesBeforeMinimize;
    // Restarted by every geometry change; its timeout is the end of a move or resize.
    QTimer m_settle;
    // The state start-up left the window in, until the window first leaves it.
    struct Placed
    {
        bool maximized = false;
        QRect geometry;
    };
    std::optional<Placed> m_placed;
};
