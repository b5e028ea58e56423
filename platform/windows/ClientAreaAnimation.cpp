/*
 * Reads the setting afresh on each call, so a caller keeps up by reading again after a matching
 * WM_SETTINGCHANGE.
 */
#include "ClientAreaAnimation.h"

#include <windows.h>

std::optional<bool> clientAreaAnimationEnabled()
{
    BOOL enabled = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &enabled, 0))
        return std::nullopt;
    return enabled != FALSE;
}

bool isClientAreaAnimationChange(unsigned long long wParam)
{
    return wParam == SPI_SETCLIENTAREAANIMATION;
}
