/*
 * Catches escaped exceptions inside notify, since recordEscapedException can read one only while
 * it is being handled.
 */
#include "GuardedApplication.h"

#include "ErrorHooks.h"

#include <cstdlib>

GuardedApplication::GuardedApplication(int &argc, char **argv) : QGuiApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        recordEscapedException(receiver, event);
        std::abort();
    }
}
