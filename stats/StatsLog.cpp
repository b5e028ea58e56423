/*
 * Defines the logging category for statistics, with debug messages off by default.
 */
#include "StatsLog.h"

Q_LOGGING_CATEGORY(lcStats, "orlisk.stats", QtInfoMsg)
