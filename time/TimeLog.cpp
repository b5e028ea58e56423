/*
 * Defines the log category, with info as the lowest level enabled by default.
 */
#include "TimeLog.h"

Q_LOGGING_CATEGORY(lcTime, "orlisk.time", QtInfoMsg)
