/*
 * Defines the log category; messages below info are off by default.
 */
#include "UpdatesLog.h"

Q_LOGGING_CATEGORY(lcUpdates, "orlisk.updates", QtInfoMsg)
