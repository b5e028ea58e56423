#pragma once

#include <QLoggingCategory>

// The tray subsystem's log category ("orlisk.tray"): the tray icon, notifications, global shortcuts and the
// small windows beside the main one.
Q_DECLARE_LOGGING_CATEGORY(lcTray)
