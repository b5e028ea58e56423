/*
 * Defines the application's log category, with debug messages off by default.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "orlisk.app", QtInfoMsg)
