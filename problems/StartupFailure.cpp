/*
 * Tells the user in a window of its own why the program cannot start. `showStartupFailure` loads
 * that window in a separate QML engine, runs the event loop while it is open and gives back 1 as
 * the exit code. The window gets only a pointer to the StartupFailure, so that object must outlive
 * the engine.
 */
#include "StartupFailure.h"

#include "ProblemsLog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

// The path is kept with native separators. An empty `openLink` is replaced by the desktop's
// opener, so `openFolder` can call the member without a check.
StartupFailure::StartupFailure(QString reason, QString systemError, QString path, bool pathIsFolder, bool dark,
                               OpenLink openLink, QObject *parent)
    : QObject(parent)
    , m_reason(std::move(reason))
    , m_systemError(std::move(systemError))
    , m_path(QDir::toNativeSeparators(path))
    , m_pathIsFolder(pathIsFolder)
    , m_dark(dark)
    , m_openLink(openLink ? std::move(openLink) : OpenLink(&QDesktopServices::openUrl))
{
}

// Finds an existing folder to show: for the file "/data/app/store" with only "/data" present, it
// tries "/data/app", then returns "/data".
QString StartupFailure::folder() const
{
    QString folder = QDir::fromNativeSeparators(m_path);
    if (!m_pathIsFolder)
        folder = QFileInfo(folder).absolutePath();
    // A folder that could not be made does not exist: the nearest one above it does.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        // The root's parent is the root itself, so without this a missing root, such as an absent
        // drive, would loop forever.
        if (up == folder)
            break;
        folder = up;
    }
    return folder;
}

void StartupFailure::openFolder()
{
    const QString target = folder();
    if (!m_openLink(QUrl::fromLocalFile(target)))
        qCWarning(lcProblems) << "opening the folder" << target << "failed";
}

QString StartupFailure::unreadableStoreText()
{
    return tr("Orlisk Focus can't read its preferences file, so it can't start. Nothing has been changed. Check "
              "that the file can be read, then start the program again.");
}

QString StartupFailure::unwritableFolderText()
{
    return tr("Orlisk Focus can't create or write to its data folder, so it can't keep your settings or "
              "sessions. Check that the folder can be written to, then start the program again.");
}

std::unique_ptr<QQmlApplicationEngine> openStartupFailureWindow(StartupFailure &failure)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Initial properties must be set before `load`, which creates the window with them.
    engine->setInitialProperties({{QStringLiteral("failure"), QVariant::fromValue(&failure)}});
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Orlisk/Problems/StartupFailureWindow.qml")));
    // `load` returns nothing, so an empty list of root objects is the sign that the window could
    // not be made.
    if (engine->rootObjects().isEmpty())
        return nullptr;
    return engine;
}

int showStartupFailure(QGuiApplication &app, StartupFailure &failure)
{
    const std::unique_ptr<QQmlApplicationEngine> window = openStartupFailureWindow(failure);
    if (window)
        app.exec();
    // The same code is returned when no window could be shown, as the start has failed either way.
    return 1;
}
