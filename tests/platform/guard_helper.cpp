// A launch of the program reduced to its single-instance guard, for the tests' real processes.
//
//   platform_guard_helper <instance name> <data folder> [arguments...]
//
// As a later launch: hands the arguments to the running instance, prints "forwarded" and exits 0.
// Refused (no lock and nobody to hand over to): prints "refused" and exits 3.
// As the first instance: prints "first", then one line per later launch (its arguments as a
// compact JSON array), until it is killed.

#include "LaunchMessage.h"
#include "SingleInstanceGuard.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2)
        return 2;
    const QString instanceName = arguments.takeFirst();
    const QString dataFolder = arguments.takeFirst();
    SingleInstanceGuard guard(instanceName, dataFolder);
    switch (guard.ensureSingleInstance(arguments)) {
    case SingleInstanceGuard::Outcome::handedOver:
        printLine("forwarded");
        return 0;
    case SingleInstanceGuard::Outcome::refused:
        printLine("refused");
        return 3;
    case SingleInstanceGuard::Outcome::first:
        break;
    }
    QObject::connect(&guard, &SingleInstanceGuard::launchReceived, &guard,
                     [](const QStringList &received) { printLine(encodeLaunchMessage(received)); });
    printLine("first");
    return QCoreApplication::exec();
}
