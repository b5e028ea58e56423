#include "DriverWarmUp.h"

#include "DisplayLog.h"
#include "GraphicsWarmUp.h"

#include <QQuickWindow>

// The Windows side: Qt Quick draws with Direct3D 11, and a device of this thread's own on the default adapter
// loads its driver.

struct DriverWarmUp::Loaded {
    WarmDevice device;
};

std::optional<std::string> DriverWarmUp::targetDisplay()
{
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::Direct3D11)
        return std::nullopt;
    return std::string();
}

DriverWarmUp::Loaded *DriverWarmUp::loadDriver(const std::string &)
{
    WarmDevice device = makeWarmDevice();
    if (!device.device) {
        qCWarning(lcDisplay) << "loading the graphics driver ahead: no Direct3D 11 device:" << Qt::hex
                             << quint32(device.error);
        return nullptr;
    }
    return new Loaded { device };
}

void DriverWarmUp::unloadDriver(Loaded *loaded)
{
    releaseWarmDevice(loaded->device);
    delete loaded;
}
