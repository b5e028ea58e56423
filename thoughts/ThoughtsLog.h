#pragma once

#include <QLoggingCategory>

// The thoughts subsystem's log category ("orlisk.thoughts"): every failure that is handled here logs one
// line with what was being done and the system's error text.
Q_DECLARE_LOGGING_CATEGORY(lcThoughts)
