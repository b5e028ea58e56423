/*
 * Defines the about panel's log category; debug messages are off by default.
 */
#include "AboutLog.h"

Q_LOGGING_CATEGORY(lcAbout, "orlisk.about", QtInfoMsg)
