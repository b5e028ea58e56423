#pragma once

#include <QLoggingCategory>

// The display subsystem's log category ("orlisk.display"): the renderer's choice and probe, the motion setting.
Q_DECLARE_LOGGING_CATEGORY(lcDisplay)
