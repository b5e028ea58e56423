#pragma once

#include <QLoggingCategory>

// The first-run guide's log category ("orlisk.guide").
Q_DECLARE_LOGGING_CATEGORY(lcGuide)
