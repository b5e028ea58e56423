#include "MainWindow.h"

#include "AppLog.h"
#include "NativeWindow.h"
#include "PreferenceStore.h"

#include <QCursor>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

MainWindow::MainWindow(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        if (std::exchange(m_refitPending, false))
            fitToScreen();
        if (m_boundsSaverAttached && m_window && !(m_window->windowStates() & Qt::WindowMinimized))
            saveWindowBounds();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::attach(QWindow *window)
{
    m_window = window;
    if (!window)
        return;
    connect(window, &QWindow::windowStateChanged, this, [this] {
        const Qt::WindowStates states = m_window->windowStates();
        if (!states.testFlag(Qt::WindowMinimized))
            m_statesBeforeMinimize = states;
        // Back to its normal size, perhaps on a screen that changed meanwhile.
        if (!(states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
            m_refitPending = true;
            m_settle.start();
        }
        emit windowStateChanged();
    });

    // The first frame swapped: one connection, gone after it (the signal comes from the render thread). A
    // window that draws no frame for a while (started minimised, say) gets the rest built all the same.
    if (auto *quickWindow = qobject_cast<QQuickWindow *>(window)) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(quickWindow, &QQuickWindow::frameSwapped, this, [this, connection] {
            QObject::disconnect(*connection);
            markFirstFrameShown();
        }, Qt::QueuedConnection);
        QTimer::singleShot(firstFrameWaitMs, this, [this] {
            if (!m_firstFrameShown)
                qCInfo(lcApp) << "no frame drawn within" << firstFrameWaitMs << "ms; building the rest of the window";
            markFirstFrameShown();
        });
    }

    window->setFlags((window->flags() & ~Qt::WindowType_Mask) | Qt::Window | Qt::FramelessWindowHint);
    if (QScreen *screen = window->screen()) {
        try {
            const WindowBounds::Placement placement = WindowBounds::defaultPlacement(workAreaOf(screen));
            window->setMinimumSize(placement.minimum.toSize());
            window->setGeometry(placement.geometry.toRect());
        } catch (const std::exception &error) {
            qCWarning(lcApp) << "the window's screen reports no work area:" << error.what();
            window->resize(WindowBounds::defaultSize.toSize());
            window->setMinimumSize(WindowBounds::minimumSize.toSize());
        }
    }
    // A change of screen or of the screen's size or scale fits the window to its new work area.
    connect(window, &QWindow::screenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        m_refitPending = true;
        // Applied once a move across screens has come to rest, so that a drag is not fought.
        m_settle.start();
    });
    watchScreen(window->screen());
    // The window's colour is the interface's: it clears every frame to the page background (Main.qml).
    // A plain top-level window, not a tool window: it has its button in the taskbar.
    window->setTitle(QStringLiteral("Orlisk Focus"));
    NativeWindow::prepareFrameless(window->winId());
}

void MainWindow::showWindowAtStart()
{
    if (!m_window)
        return;
    m_startPlacementSettled = false;
    auto *watcher = new QFutureWatcher<WindowBounds::Placement>(this);
    // The first of the restore and its time limit to finish decides; a restore that comes in late is
    // dropped, so the window never jumps after it has been shown.
    connect(watcher, &QFutureWatcher<WindowBounds::Placement>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (m_startPlacementSettled)
            return;
        m_startPlacementSettled = true;
        try {
            applyPlacement(watcher->future().result());
        } catch (const std::exception &error) {
            qCWarning(lcApp) << "restoring the window's stored bounds failed:" << error.what();
            applyDefaultsSafely();
        }
        finishShowAtStart();
    });
    QTimer::singleShot(WindowBounds::restoreLimitMs, this, [this] {
        if (m_startPlacementSettled)
            return;
        m_startPlacementSettled = true;
        applyDefaultsSafely();
        finishShowAtStart();
    });
    watcher->setFuture(readPlacement());
}

QFuture<void> MainWindow::restoreWindowBounds()
{
    return readPlacement().then(this, [this](const WindowBounds::Placement &placement) { applyPlacement(placement); });
}

QFuture<WindowBounds::Placement> MainWindow::readPlacement()
{
    return m_store.open().then(this, [this] {
        const WindowBounds::Stored stored = WindowBounds::read(m_store);
        QScreen *primary = QGuiApplication::primaryScreen();
        if (!primary)
            throw std::runtime_error("no primary display");
        QList<QRectF> workAreas{workAreaOf(primary)};
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen != primary)
                workAreas.append(workAreaOf(screen));
        }
        return WindowBounds::placementFor(stored, workAreas, workAreaOf(screenUnderPointer()));
    });
}

void MainWindow::applyPlacement(const WindowBounds::Placement &placement)
{
    if (!m_window)
        return;
    // The minimum first: a minimum above the new size would grow the window again.
    m_window->setMinimumSize(placement.minimum.toSize());
    m_window->setGeometry(placement.geometry.toRect());
    if (placement.kind == WindowBounds::Placement::Kind::maximized) {
        // Maximised when shown: a window maximised before it is mapped is not maximised everywhere.
        m_maximizeOnShow = true;
        if (m_window->isVisible())
            m_window->showMaximized();
    }
}

void MainWindow::applyDefaultBounds()
{
    if (!m_window)
        return;
    applyPlacement(WindowBounds::defaultPlacement(workAreaOf(screenUnderPointer())));
}

void MainWindow::fitToScreen()
{
    if (!m_window)
        return;
    QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRectF area = workAreaOf(screen);
    if (area.isEmpty())
        return;
    const QSize minimum = WindowBounds::minimumSizeFor(area.size()).toSize();
    m_window->setMinimumSize(minimum);
    // A maximised or full-screen window is fitted by the system; its normal geometry is fitted on return.
    if (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // Never below the minimum, which not every system enforces on a window that is already open.
    const QRect current(m_window->position(), m_window->size().expandedTo(minimum));
    const QRect fitted = WindowBounds::keptInside(QRectF(current), area).toRect();
    if (fitted != m_window->geometry())
        m_window->setGeometry(fitted);
}

void MainWindow::watchScreen(QScreen *screen)
{
    QObject::disconnect(m_screenConnection);
    QObject::disconnect(m_scaleConnection);
    if (!screen)
        return;
    // The work area changes with the screen's resolution, its scaling and the taskbar.
    m_screenConnection = connect(screen, &QScreen::availableGeometryChanged, this, [this] { fitToScreen(); });
    m_scaleConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { fitToScreen(); });
}

QRectF MainWindow::workAreaOf(QScreen *screen)
{
    if (!screen)
        return {};
    const QRect available = screen->availableGeometry();
    return QRectF(available.isEmpty() ? screen->geometry() : available);
}

void MainWindow::applyDefaultsSafely()
{
    // A failing fallback leaves the window where the start-up options put it (960 x 700, centred).
    try {
        applyDefaultBounds();
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "placing the window at its default bounds failed:" << error.what();
    }
}

void MainWindow::finishShowAtStart()
{
    // Registered only now, so that placing the window stores nothing.
    const bool maximizing = m_maximizeOnShow;
    if (!m_boundsSaverAttached)
        attachBoundsSaver();
    showActive();
    // The notifications that showing and placing bring (a maximise, the geometry confirmed by the system)
    // come after this: until the window leaves the state start-up gave it, they store nothing.
    m_placed = Placed{maximizing, m_window->geometry()};
    emit shownAtStart();
}

void MainWindow::markFirstFrameShown()
{
    if (m_firstFrameShown)
        return;
    m_firstFrameShown = true;
    emit firstFrameShownChanged();
}

void MainWindow::attachBoundsSaver()
{
    m_boundsSaverAttached = true;
    // Maximise, unmaximise and restore save at once; the geometry a state change brings may come
    // separately, so the settle timer runs as well. Minimising saves nothing.
    connect(m_window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            return;
        saveWindowBounds();
        m_settle.start();
    });
    // A move or resize has ended once the geometry has stayed still for settleMs.
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window, signal, &m_settle, qOverload<>(&QTimer::start));
}

void MainWindow::saveWindowBounds()
{
    if (!m_window || !m_store.isOpen())
        return;
    const Qt::WindowStates states = m_window->windowStates();
    const bool maximized = states.testFlag(Qt::WindowMaximized);
    const QRect bounds = m_window->geometry();
    if (m_placed) {
        // Still where start-up placed it: nothing of the user's to remember yet.
        if (maximized == m_placed->maximized && (maximized || bounds == m_placed->geometry))
            return;
        m_placed.reset();
    }
    // Only values that differ from the stored ones are written.
    const auto storeBool = [this](const QString &key, bool value) {
        try {
            if (m_store.getBool(key) == value)
                return;
        } catch (const PreferenceTypeError &) {
        }
        m_store.setBool(key, value);
    };
    const auto storeDouble = [this](const QString &key, double value) {
        try {
            if (m_store.getDouble(key) == value)
                return;
        } catch (const PreferenceTypeError &) {
        }
        m_store.setDouble(key, value);
    };
    storeBool(WindowBounds::maximizedKey, maximized);
    // While maximised (or full screen) the geometry keys keep the last normal geometry.
    if (maximized || states.testFlag(Qt::WindowFullScreen))
        return;
    storeDouble(WindowBounds::xKey, bounds.x());
    storeDouble(WindowBounds::yKey, bounds.y());
    storeDouble(WindowBounds::widthKey, bounds.width());
    storeDouble(WindowBounds::heightKey, bounds.height());
}

void MainWindow::showActive()
{
    // A minimised window reports only that it is minimised; it comes back in the state it had before.
    if (m_window->windowStates().testFlag(Qt::WindowMinimized))
        m_window->setWindowStates(m_statesBeforeMinimize & ~Qt::WindowMinimized);
    // Not show(): it would also return a maximised window to its normal size.
    if (std::exchange(m_maximizeOnShow, false))
        m_window->showMaximized();
    else
        m_window->setVisible(true);
    m_window->raise();
    m_window->requestActivate();
}

void MainWindow::bringToFront(std::function<void()> done)
{
    if (m_window) {
        showActive();
        NativeWindow::forceForeground(m_window->winId());
    }
    if (done)
        QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}

void MainWindow::showOnSecondLaunch()
{
    if (!m_window)
        return;
    showActive();
    m_window->showNormal();
    NativeWindow::forceForeground(m_window->winId());
    m_window->requestActivate();
}

void MainWindow::minimizeWindow()
{
    if (m_window)
        m_window->showMinimized();
}

void MainWindow::maximizeWindow()
{
    if (m_window)
        m_window->showMaximized();
}

void MainWindow::toggleMaximize()
{
    if (!m_window)
        return;
    if (maximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void MainWindow::startWindowDrag()
{
    if (m_window && !fullScreen())
        m_window->startSystemMove();
}

void MainWindow::startWindowResize(int edges)
{
    if (m_window && !maximized() && !fullScreen() && edges != 0)
        m_window->startSystemResize(Qt::Edges(edges));
}

void MainWindow::closeWindow()
{
    if (!m_window)
        return;
    // A move that ended just now is still waiting to be remembered.
    if (m_settle.isActive()) {
        m_settle.stop();
        saveWindowBounds();
    }
    m_window->close();
}

bool MainWindow::maximized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMaximized);
}

bool MainWindow::fullScreen() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowFullScreen);
}

QScreen *MainWindow::screenUnderPointer() const
{
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}
