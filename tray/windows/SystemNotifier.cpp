#include "SystemNotifier.h"

// mingw-w64 has no headers for the toast notifications: the tray icon's messages show the notifications.
std::unique_ptr<Notifier> createSystemNotifier()
{
    return std::make_unique<TrayMessageNotifier>();
}
