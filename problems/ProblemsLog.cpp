/*
 * Defines the logging category, with debug messages off unless logging rules enable them.
 */
#include "ProblemsLog.h"

Q_LOGGING_CATEGORY(lcProblems, "orlisk.problems", QtInfoMsg)
