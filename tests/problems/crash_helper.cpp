// A program that installs the error hooks with its crash log in the folder given, then meets the problem
// named by its first argument. Started by tst_errorhooks.
#include "CrashLog.h"
#include "ErrorHooks.h"
#include "GuardedApplication.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

[[noreturn]] void writeToProtectedPage()
{
    void *page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int *>(page) = 1;
    std::abort(); // not reached
}

[[noreturn]] void throwsAnError()
{
    throw std::runtime_error("thrown where nothing may escape");
}

// The throw reaches a noexcept boundary, so std::terminate runs.
void throwsThroughNoexcept() noexcept
{
    throwsAnError();
}

} // namespace

int main(int argc, char *argv[])
{
    // No core files from the signals met on purpose.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    GuardedApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    static CrashLog log({QStringLiteral("9.8.7"), QStringLiteral("linux"), QStringLiteral("Test OS 1")});
    installErrorHooks(log, QString::fromLocal8Bit(argv[2]));

    if (mode == u"segfault")
        writeToProtectedPage();
    if (mode == u"abort")
        std::abort();
    if (mode == u"terminate")
        throwsThroughNoexcept();
    if (mode == u"fatal")
        qFatal("a fatal message from the helper");
    if (mode == u"critical") {
        qCritical("a critical message from the helper");
        return 0;
    }
    if (mode == u"qml") {
        QQmlEngine engine;
        watchQmlErrors(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem {\n    width: undefinedName.width\n}\n",
                          QUrl(QStringLiteral("file:///helper/Broken.qml")));
        QObject *object = component.create();
        delete object;
        return 0;
    }
    if (mode == u"throw") {
        QTimer::singleShot(0, &app, [] { throw std::runtime_error("thrown from a timer's handler"); });
        return app.exec();
    }
    return 3;
}
