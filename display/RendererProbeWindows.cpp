#include "RendererProbe.h"

#include "DisplayLog.h"
#include "GraphicsAdapters.h"

// Windows draws Qt Quick with Direct3D 11: the adapters DXGI lists say whether a GPU is there. Where the only
// one is the Basic Render Driver (WARP), Direct3D draws on the processor.
std::optional<ProbeReply> probePlatformRenderer()
{
    const GraphicsAdapters adapters = listGraphicsAdapters();
    if (!adapters.listed) {
        qCWarning(lcDisplay) << "the renderer probe could not list the graphics adapters:" << Qt::hex
                             << quint32(adapters.error);
        return std::nullopt;
    }
    const QString name = QString::fromStdWString(adapters.firstHardwareName.empty() ? adapters.firstName
                                                                                     : adapters.firstHardwareName);
    return ProbeReply{.software = !adapters.hasHardware, .renderer = name.left(maxRendererNameLength)};
}
