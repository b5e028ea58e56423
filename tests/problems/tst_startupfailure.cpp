/*
 * Drives the real start-up failure window with simulated mouse clicks and checks what it shows and
 * returns. The failure is built with a folder opener that records the address and opens nothing.
 * The checks are queued on the event loop before showStartupFailure is called, so they run while
 * that call is still showing the window. The last click, on the quit button, ends the call, and
 * only then is the exit code compared.
 */
#include "ItemSearch.h"
#include "StartupFailure.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Static QML plugins are linked in only when something refers to them, hence these imports.
Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_ProblemsPlugin)

namespace {

QQuickWindow *openWindow()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        // Hidden windows and windows that are not Quick windows are passed over; null means none
        // is showing yet.
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item)
{
    // The simulated click takes window coordinates, so the item's own centre is mapped through the
    // scene first.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

// The window of a start-up that cannot go on: reason, error and path shown; "Open folder" opens the nearest
// folder that exists; "Quit" ends it with exit code 1.
class StartupFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void showsWhyAndQuits()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("Orlisk/Focus"));
        QList<QUrl> opened;
        StartupFailure failure(StartupFailure::unwritableFolderText(), QStringLiteral("Permission denied"), missing,
                               true, false, [&opened](const QUrl &url) {
                                   opened.append(url);
                                   return true;
                               });
        // Neither "Orlisk" nor "Orlisk/Focus" exists in the fresh folder, so the nearest existing
        // parent is the temporary folder itself.
        QCOMPARE(failure.folder(), dir.path());

        int code = -1;
        // A failed check returns from the lambda alone; this flag tells the test that the checks
        // were passed.
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            QQuickWindow *window = openWindow();
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->title(), QStringLiteral("Orlisk Focus"));
            QCOMPARE(findItem(window->contentItem(), QLatin1String("failureReason"))->property("text").toString(),
                     StartupFailure::unwritableFolderText());
            QCOMPARE(findItem(window->contentItem(), QLatin1String("failurePath"))->property("text").toString(),
                     QDir::toNativeSeparators(missing));
            QCOMPARE(findItem(window->contentItem(), QLatin1String("failureSystemError"))->property("text").toString(),
                     QStringLiteral("Permission denied"));
            click(window, findItem(window->contentItem(), QLatin1String("openFolderButton")));
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
            checked = true;
            click(window, findItem(window->contentItem(), QLatin1String("quitButton")));
        });
        code = showStartupFailure(*qGuiApp, failure);
        QVERIFY(checked);
        QCOMPARE(code, 1);
    }
};

QTEST_MAIN(StartupFailureTest)
#include "tst_startupfailure.moc"
