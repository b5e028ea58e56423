#include "DriverWarmUp.h"

#include "DisplayLog.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QQuickWindow>

#include <malloc.h>

// The X11 side: a connection of this thread's own and GLX's extension list for its screen, which makes the
// GLX library load the screen's driver and set it up. The libraries are looked up at run time: a machine
// without OpenGL simply gets no head start. Qt has made Xlib thread-safe (XInitThreads) before any window;
// the connection is used by this thread only.

namespace {

using OpenDisplay = void *(*)(const char *);
using CloseDisplay = int (*)(void *);
using DefaultScreenOf = int (*)(void *);
using DisplayName = char *(*)(void *);
using QueryExtensions = const char *(*)(void *, int);

// A function of Xlib or of the GLX library, null when there is none; the library stays loaded. GLX comes from
// libGLX.so.0, which Qt's own GLX integration links (so nothing more is mapped), or from libGL.so.1 where the
// system has no libGLX.
template <typename F> F x11Function(const char *name)
{
    return reinterpret_cast<F>(QLibrary::resolve(QStringLiteral("X11"), 6, name));
}
template <typename F> F glxFunction(const char *name)
{
    if (QFunctionPointer function = QLibrary::resolve(QStringLiteral("GLX"), 0, name))
        return reinterpret_cast<F>(function);
    return reinterpret_cast<F>(QLibrary::resolve(QStringLiteral("GL"), 1, name));
}

} // namespace

struct DriverWarmUp::Loaded {
    void *display = nullptr;
    CloseDisplay close = nullptr;
};

std::optional<std::string> DriverWarmUp::targetDisplay()
{
    // Qt Quick's OpenGL on X11 goes through GLX unless the environment picks Qt's EGL integration; other
    // platforms and graphics interfaces load other drivers.
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL
        || (!integration.isEmpty() && integration != "xcb_glx")) {
        qCDebug(lcDisplay) << "no graphics driver to load ahead on this platform";
        return std::nullopt;
    }
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const auto name = x11Function<DisplayName>("XDisplayString");
    if (!x11 || !x11->display() || !name) {
        qCDebug(lcDisplay) << "no X11 display to load the graphics driver ahead for";
        return std::nullopt;
    }
    return std::string(name(x11->display()));
}

DriverWarmUp::Loaded *DriverWarmUp::loadDriver(const std::string &display)
{
    const auto open = x11Function<OpenDisplay>("XOpenDisplay");
    const auto screenOf = x11Function<DefaultScreenOf>("XDefaultScreen");
    const auto close = x11Function<CloseDisplay>("XCloseDisplay");
    const auto extensions = glxFunction<QueryExtensions>("glXQueryExtensionsString");
    if (!open || !screenOf || !close || !extensions) {
        qCInfo(lcDisplay) << "no GLX library to load the graphics driver ahead with";
        return nullptr;
    }
    void *connection = open(display.c_str());
    if (!connection) {
        qCWarning(lcDisplay) << "loading the graphics driver ahead: the display cannot be opened";
        return nullptr;
    }
    if (!extensions(connection, screenOf(connection)))
        qCDebug(lcDisplay) << "loading the graphics driver ahead: the screen has no GLX";
    return new Loaded { connection, close };
}

void DriverWarmUp::unloadDriver(Loaded *loaded)
{
    loaded->close(loaded->display);
    delete loaded;
#ifdef __GLIBC__
    // The driver's screen for this connection was made on this thread, in a heap arena glibc gives a new
    // thread of its own where it can, and which keeps its freed pages otherwise (0.8 MiB measured with
    // llvmpipe). Once, after the first frame.
    malloc_trim(0);
#endif
}
