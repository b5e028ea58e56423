#include "ScreenRig.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TimerPlugin)

// The timer screen's Quick tests: each tst_*.qml drives the real screen over a real FocusTimer on a hand-moved
// clock and ticker (ScreenRig).
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath("qrc:/qt/qml");
        qmlRegisterType<ScreenRig>("Orlisk.TimerScreenTest", 1, 0, "ScreenRig");
        qmlRegisterUncreatableType<FinishSoundProbe>("Orlisk.TimerScreenTest", 1, 0, "FinishSoundProbe",
                                                     "made by ScreenRig");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(timerscreen, Setup)

#include "tst_timerscreen.moc"
