#pragma once

// A Direct3D 11 device on the default adapter, made to load the graphics driver ahead of the window's own:
// d3d11, DXGI and the adapter's user-mode driver stay loaded while it lives. Nothing is drawn with it.
struct WarmDevice {
    void *device = nullptr; // ID3D11Device, null when none could be made
    long error = 0; // the HRESULT when not
};

// Made on the calling thread (device creation is free-threaded).
[[nodiscard]] WarmDevice makeWarmDevice();
// Releases the device, if any; the value is empty afterwards.
void releaseWarmDevice(WarmDevice &warm);
