#pragma once

#include <QLoggingCategory>

// The about panel's log category ("orlisk.about"): a link or a share that the system refused.
Q_DECLARE_LOGGING_CATEGORY(lcAbout)
