#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class CrashLog;

// Where the program's handled failures go: each is written to the crash log and, when the user can do
// something about it, told in the window (`userMessage`). The same failure coming again within a minute
// (a save failing on every step of a slider) is written and told once.
class ErrorReporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")

public:
    using Monotonic = std::function<std::chrono::steady_clock::time_point()>;

    // `log` may be null: nothing is written. `monotonic` defaults to the steady clock.
    explicit ErrorReporter(CrashLog *log, Monotonic monotonic = {}, QObject *parent = nullptr);

    // A failure the user should know of: `what` (technical, English) goes to the crash log with `context`,
    // `message` (in the user's language) to the window.
    void reportToUser(const QString &what, const QString &context, const QString &message);
    // A failure for the log only.
    void record(const QString &what, const QString &context);

    // The window's texts for the failures that reach it.
    [[nodiscard]] static QString settingsSaveFailedText();
    [[nodiscard]] static QString sessionNotSavedText();
    [[nodiscard]] static QString soundPlayerFailedText();
    [[nodiscard]] static QString soundPlayerEndedText();
    [[nodiscard]] static QString soundFileUnavailableText();
    // `path`: where the file as it was is kept; `keptSome`: what could be read of it was kept.
    Q_INVOKABLE [[nodiscard]] static QString storeSetAsideText(const QString &path, bool keptSome);

    static constexpr std::chrono::seconds repeatQuiet{60};

signals:
    void userMessage(const QString &text);

private:
    bool firstInAWhile(const QString &key);

    CrashLog *m_log;
    Monotonic m_monotonic;
    QHash<QString, std::chrono::steady_clock::time_point> m_lastSeen;
};
