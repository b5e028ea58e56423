/*
 * Defines the guide's log category, which drops debug messages by default.
 */
#include "GuideLog.h"

Q_LOGGING_CATEGORY(lcGuide, "orlisk.guide", QtInfoMsg)
