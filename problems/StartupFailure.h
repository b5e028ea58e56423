#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;
class QUrl;

// Why the program cannot start, for the window that says so: what failed (in the user's language), the
// system's error text and the path of the file or folder concerned. "Open folder" opens the folder that
// holds it (or the folder itself).
class StartupFailure : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the start-up sequence")
    Q_PROPERTY(QString reason READ reason CONSTANT)
    Q_PROPERTY(QString systemError READ systemError CONSTANT)
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(bool dark READ dark CONSTANT)

public:
    using OpenLink = std::function<bool(const QUrl &)>;

    StartupFailure(QString reason, QString systemError, QString path, bool pathIsFolder, bool dark,
                   OpenLink openLink = {}, QObject *parent = nullptr);

    [[nodiscard]] QString reason() const { return m_reason; }
    [[nodiscard]] QString systemError() const { return m_systemError; }
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] bool dark() const { return m_dark; }
    // The folder "Open folder" opens: the path's folder, or the nearest one above it that exists.
    [[nodiscard]] QString folder() const;

    Q_INVOKABLE void openFolder();

    [[nodiscard]] static QString unreadableStoreText();
    [[nodiscard]] static QString unwritableFolderText();

private:
    QString m_reason;
    QString m_systemError;
    QString m_path;
    bool m_pathIsFolder;
    bool m_dark;
    OpenLink m_openLink;
};

// Opens the start-up failure window, on the running event loop; closing it or pressing "Quit" ends the
// program. Null when the window could not be made. `failure` must outlive the engine.
std::unique_ptr<QQmlApplicationEngine> openStartupFailureWindow(StartupFailure &failure);

// Shows the start-up failure window until the user closes it or presses "Quit", as the program's event loop
// (before any other has run); returns the exit code (1).
int showStartupFailure(QGuiApplication &app, StartupFailure &failure);
