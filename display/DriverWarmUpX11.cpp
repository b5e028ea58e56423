#include "DriverWarmUp.h"

#include "DisplayLog.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <dlfcn.h>
#include <malloc.h>

#include <memory>

// The X11 side: a connection of this thread's own and GLX's extension list for its screen, which makes the
// GLX library load the screen's driver and set it up. The libraries are looked up at run time: a machine
// without OpenGL simply gets no head start. Qt has made Xlib thread-safe (XInitThreads) before any window;
// the connection is used by this thread only.

namespace {

struct Library {
    void *handle = nullptr;
    explicit Library(const char *name)
        : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;
    template <typename F> F symbol(const char *name) const
    {
        return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
    }
};

using OpenDisplay = void *(*)(const char *);
using CloseDisplay = int (*)(void *);
using DefaultScreenOf = int (*)(void *);
using DisplayName = char *(*)(void *);
using QueryExtensions = const char *(*)(void *, int);

} // namespace

struct DriverWarmUp::Loaded {
    Library x11 { "libX11.so.6" };
    Library glx { "libGL.so.1" };
    void *display = nullptr;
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
    Library xlib("libX11.so.6");
    const auto name = xlib.symbol<DisplayName>("XDisplayString");
    if (!x11 || !x11->display() || !name) {
        qCDebug(lcDisplay) << "no X11 display to load the graphics driver ahead for";
        return std::nullopt;
    }
    return std::string(name(x11->display()));
}

DriverWarmUp::Loaded *DriverWarmUp::loadDriver(const std::string &display)
{
    auto loaded = std::make_unique<Loaded>();
    const auto open = loaded->x11.symbol<OpenDisplay>("XOpenDisplay");
    const auto screenOf = loaded->x11.symbol<DefaultScreenOf>("XDefaultScreen");
    const auto close = loaded->x11.symbol<CloseDisplay>("XCloseDisplay");
    const auto extensions = loaded->glx.symbol<QueryExtensions>("glXQueryExtensionsString");
    if (!open || !screenOf || !close || !extensions) {
        qCInfo(lcDisplay) << "no GLX library to load the graphics driver ahead with";
        return nullptr;
    }
    loaded->display = open(display.c_str());
    if (!loaded->display) {
        qCWarning(lcDisplay) << "loading the graphics driver ahead: the display cannot be opened";
        return nullptr;
    }
    if (!extensions(loaded->display, screenOf(loaded->display)))
        qCDebug(lcDisplay) << "loading the graphics driver ahead: the screen has no GLX";
    return loaded.release();
}

void DriverWarmUp::unloadDriver(Loaded *loaded)
{
    const std::unique_ptr<Loaded> owned(loaded);
    if (owned->display)
        owned->x11.symbol<CloseDisplay>("XCloseDisplay")(owned->display);
#ifdef __GLIBC__
    // The driver's screen for this connection was made on this thread, in a heap arena glibc gives a new
    // thread of its own where it can, and which keeps its freed pages otherwise (0.8 MiB measured with
    // llvmpipe). Once, after the first frame.
    malloc_trim(0);
#endif
}
