/*
 * Defines the sound code's log category, with debug messages off by default.
 */
#include "SoundLog.h"

Q_LOGGING_CATEGORY(lcSound, "orlisk.sound", QtInfoMsg)
