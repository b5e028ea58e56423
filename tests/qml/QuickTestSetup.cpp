#include "QuickTestPlugins.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Prepares the Quick test runner the way the program prepares its window: the resource folder where the
// program's static QML modules live on the import path (Qt 6.4 does not search it).
class QuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(orlisk, QuickTestSetup)

#include "QuickTestSetup.moc"
