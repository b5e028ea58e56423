#pragma once

#include <optional>

// Windows' "Show animations in Windows" setting (SPI_GETCLIENTAREAANIMATION); none when it cannot be read.
[[nodiscard]] std::optional<bool> clientAreaAnimationEnabled();
// Whether a WM_SETTINGCHANGE with this wParam reports a change of that setting.
[[nodiscard]] bool isClientAreaAnimationChange(unsigned long long wParam);
