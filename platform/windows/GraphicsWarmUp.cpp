#include "GraphicsWarmUp.h"

#include <d3d11.h>
#include <windows.h>

WarmDevice makeWarmDevice()
{
    WarmDevice warm;
    ID3D11Device *device = nullptr;
    // The feature levels and flags the scene graph asks for on its own device: the same driver paths load.
    const HRESULT made = D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, D3D11_CREATE_DEVICE_BGRA_SUPPORT,
        nullptr, 0, D3D11_SDK_VERSION, &device, nullptr, nullptr);
    if (FAILED(made) || !device) {
        warm.error = made;
        return warm;
    }
    warm.device = device;
    return warm;
}

void releaseWarmDevice(WarmDevice &warm)
{
    if (warm.device)
        static_cast<ID3D11Device *>(warm.device)->Release();
    warm = WarmDevice {};
}
