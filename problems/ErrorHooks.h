#pragma once

#include <QString>

class CrashLog;
class QEvent;
class QObject;
class QQmlEngine;

// The hooks that write every problem nobody caught to the crash log:
//   - Qt's messages of type critical and fatal (the handler installed before is still called after);
//   - exceptions that reach std::terminate;
//   - fatal signals on Linux, unhandled structured exceptions on Windows (see FatalHandler.h);
//   - exceptions that escape an event handler (GuardedApplication) and the QML engine's errors (watchQmlErrors).
// Installs them for `log`, which must live for the rest of the process, then opens the log in `folder`.
void installErrorHooks(CrashLog &log, const QString &folder);
// The log the hooks write to; null before installErrorHooks.
[[nodiscard]] CrashLog *hookedCrashLog();
// Records each error the engine reports (once per place and text), with the component and line as the context.
void watchQmlErrors(QQmlEngine &engine);
// Records the exception being handled, which escaped `receiver`'s handling of `event`, and marks the crash as
// recorded. Call from a catch block only.
void recordEscapedException(QObject *receiver, QEvent *event) noexcept;
// The text of the exception being handled: "uncaught exception: <what>"; call from a catch block only.
[[nodiscard]] QString currentExceptionText();
