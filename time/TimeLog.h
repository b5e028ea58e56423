#pragma once

#include <QLoggingCategory>

// The clocks' log category ("orlisk.time"): every failure that is handled here logs one line with what
// was being done and the system's error text.
Q_DECLARE_LOGGING_CATEGORY(lcTime)
