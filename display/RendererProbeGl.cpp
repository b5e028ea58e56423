#include "RendererProbe.h"

#include "DisplayLog.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

// OpenGL's renderer string, from a context made the way the scene graph makes its own.
std::optional<ProbeReply> probePlatformRenderer()
{
    QOpenGLContext context;
    if (!context.create()) {
        // No OpenGL at all: the scene graph's software renderer is the one that draws.
        qCInfo(lcDisplay) << "the renderer probe found no OpenGL";
        return ProbeReply{.software = true, .renderer = QStringLiteral("no OpenGL")};
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) {
        qCWarning(lcDisplay) << "the renderer probe could not make its OpenGL context current";
        return std::nullopt;
    }
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    if (!name) {
        qCWarning(lcDisplay) << "the renderer probe read no renderer name";
        return std::nullopt;
    }
    const QString renderer = QString::fromUtf8(name).left(maxRendererNameLength);
    return ProbeReply{.software = isSoftwareRenderer(renderer), .renderer = renderer};
}
