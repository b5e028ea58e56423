#pragma once

#include <string>

// The graphics adapters DXGI lists, summed up: whether one of them is hardware (not flagged as software, and
// not Microsoft's Basic Render Driver, vendor 0x1414 device 0x8C), and the first names.
struct GraphicsAdapters
{
    bool listed = false;          // the list could be read
    long error = 0;               // the HRESULT when not
    bool hasHardware = false;
    std::wstring firstName;         // of any adapter
    std::wstring firstHardwareName; // of the first hardware adapter
};

[[nodiscard]] GraphicsAdapters listGraphicsAdapters();

// Whether an adapter with these identifiers and DXGI_ADAPTER_FLAG bits draws on the processor.
[[nodiscard]] bool isSoftwareAdapter(unsigned vendorId, unsigned deviceId, unsigned flags);
