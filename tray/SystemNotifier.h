#pragma once

#include "Notifier.h"

#include <memory>

// The system's notifications: the desktop's notification service on Linux, the tray icon's messages on
// Windows.
[[nodiscard]] std::unique_ptr<Notifier> createSystemNotifier();
