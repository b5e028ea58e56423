#pragma once

class QGuiApplication;
class QString;

// The start-up sequence, from the open preference store to the running window. Returns the exit code.
int runApplication(QGuiApplication &app);

// Tells the user why the program cannot start, before any window exists: written to the standard error.
// The one place where start-up problems reach the user; the problem window takes them from here.
void tellUserStartupProblem(const QString &text);
