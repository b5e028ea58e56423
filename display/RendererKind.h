#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Whether a renderer's name (OpenGL's GL_RENDERER, a Direct3D adapter's description) is a rasteriser that
// draws on the processor: Mesa's llvmpipe, softpipe and swrast, SwiftShader, lavapipe, Windows' Basic Render
// Driver (WARP) and its GDI OpenGL 1.1.
[[nodiscard]] bool isSoftwareRenderer(QStringView renderer);

// What the renderer probe found, as the probe's process writes it to its output: two lines,
//   kind=software|gpu
//   renderer=<name>
struct ProbeReply
{
    bool software = false;
    QString renderer;

    friend bool operator==(const ProbeReply &, const ProbeReply &) = default;
};

// The longest reply read, and the longest renderer name kept (longer ones are cut).
inline constexpr qsizetype maxProbeReplyBytes = 4096;
inline constexpr qsizetype maxRendererNameLength = 200;

[[nodiscard]] QByteArray encodeProbeReply(const ProbeReply &reply);
// None for anything but the two lines above (a trailing line end allowed), a reply over the size limit, or a
// name with control characters.
[[nodiscard]] std::optional<ProbeReply> parseProbeReply(const QByteArray &bytes);
