/*
 * Defines the tray's log category, with debug messages off by default.
 */
#include "TrayLog.h"

Q_LOGGING_CATEGORY(lcTray, "orlisk.tray", QtInfoMsg)
