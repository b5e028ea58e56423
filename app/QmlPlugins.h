#pragma once

// The program's QML modules are static libraries; their plugins are registered here, once per executable
// that loads program QML (the program and the Quick test runner).
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_DisplayPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_ProblemsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SoundPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_ThoughtsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TimerPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TrayPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_AboutPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_GuidePlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsScreenPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_AppPlugin)
