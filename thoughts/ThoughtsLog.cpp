/*
 * Defines the log category, with debug messages off by default.
 */
#include "ThoughtsLog.h"

Q_LOGGING_CATEGORY(lcThoughts, "orlisk.thoughts", QtInfoMsg)
