/*
 * Defines the settings log category, with debug messages off by default.
 */
#include "SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "orlisk.settings", QtInfoMsg)
