/*
 * Defines the display log category; debug messages are off by default.
 */
#include "DisplayLog.h"

Q_LOGGING_CATEGORY(lcDisplay, "orlisk.display", QtInfoMsg)
