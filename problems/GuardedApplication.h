#pragma once

#include <QGuiApplication>

// The program's application object. An exception that escapes an event handler is written to the crash log
// with the event and its receiver, and the process then aborts: Qt cannot go on after an exception has
// passed through its event dispatch, and the abort lets the system's crash handling take its course.
class GuardedApplication : public QGuiApplication
{
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
