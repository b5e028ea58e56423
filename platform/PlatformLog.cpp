/*
 * Defines the platform code's log category, with debug off by default.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "orlisk.platform", QtInfoMsg)
