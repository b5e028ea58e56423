/*
 * Defines the timer's logging category, with messages enabled from info level up.
 */
#include "TimerLog.h"

Q_LOGGING_CATEGORY(lcTimer, "orlisk.timer", QtInfoMsg)
