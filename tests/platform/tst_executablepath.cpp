// The running executable's own path, as the autostart entry and the Run value record it.

#include "ExecutablePath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

class TestExecutablePath : public QObject
{
    Q_OBJECT

private slots:
    void namesThisExecutable()
    {
        const QString path = executablePath();
        const QFileInfo info(path);
        QVERIFY(info.isAbsolute());
        QVERIFY(info.isExecutable());
        QCOMPARE(info.completeBaseName(), QStringLiteral("tst_executablepath"));
        QCOMPARE(info.canonicalFilePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(TestExecutablePath)
#include "tst_executablepath.moc"
