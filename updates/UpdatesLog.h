#pragma once

#include <QLoggingCategory>

// The updates subsystem's log category ("orlisk.updates"): every failed check, download, verification or
// start of an installer logs one line with what was being done and the reason.
Q_DECLARE_LOGGING_CATEGORY(lcUpdates)
