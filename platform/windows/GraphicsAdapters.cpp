/*
 * Walks the DXGI adapters in enumeration order and sorts them into software and hardware through
 * isSoftwareAdapter. Nothing is cached: each call makes and releases its own factory.
 */
#include "GraphicsAdapters.h"

#include <windows.h>
#include <dxgi.h>

namespace {
constexpr unsigned microsoftVendor = 0x1414;
constexpr unsigned basicRenderDriver = 0x8C;
} // namespace

bool isSoftwareAdapter(unsigned vendorId, unsigned deviceId, unsigned flags)
{
    // Vendor 0x1414 with device 0x8C counts as software even when flags is 0; the same vendor with
    // another device needs the flag.
    return (flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0 || (vendorId == microsoftVendor && deviceId == basicRenderDriver);
}

GraphicsAdapters listGraphicsAdapters()
{
    GraphicsAdapters result;
    IDXGIFactory1 *factory = nullptr;
    const HRESULT made = CreateDXGIFactory1(__uuidof(IDXGIFactory1), reinterpret_cast<void **>(&factory));
    if (FAILED(made) || !factory) {
        result.error = made;
        return result;
    }
    result.listed = true;
    IDXGIAdapter1 *adapter = nullptr;
    for (UINT i = 0; factory->EnumAdapters1(i, &adapter) != DXGI_ERROR_NOT_FOUND; ++i) {
        DXGI_ADAPTER_DESC1 desc{};
        if (SUCCEEDED(adapter->GetDesc1(&desc))) {
            const std::wstring name(desc.Description);
            if (result.firstName.empty())
                result.firstName = name;
            if (!isSoftwareAdapter(desc.VendorId, desc.DeviceId, desc.Flags)) {
                // Tested before hasHardware is set below, so later hardware adapters cannot
                // replace the first one's name.
                if (!result.hasHardware)
                    result.firstHardwareName = name;
                result.hasHardware = true;
            }
        }
        adapter->Release();
    }
    factory->Release();
    return result;
}
