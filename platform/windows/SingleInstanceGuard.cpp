#include "SingleInstanceGuard.h"

#include "InstanceGuardCore.h"
#include "LaunchMessage.h"

#include <QByteArray>
#include <QMetaObject>

struct SingleInstanceGuard::Private
{
    explicit Private(const QString &instanceName)
        : core(instanceName.toStdWString())
    {
    }

    win32::InstanceGuardCore core;
};

SingleInstanceGuard::SingleInstanceGuard(QObject *parent)
    : SingleInstanceGuard(defaultInstanceName(), parent)
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString &instanceName, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(instanceName))
{
}

// The core's destructor stops and joins the pipe worker before this object is gone, so no
// message is posted to a destroyed guard; posted ones still queued are discarded with it.
SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::ensureSingleInstance(const QStringList &arguments)
{
    const QByteArray message = encodeLaunchMessage(arguments);
    const auto outcome = d->core.ensureSingleInstance(
        std::string_view(message.constData(), static_cast<std::size_t>(message.size())),
        [this](std::string received) {
            // On the pipe's worker: hand the bytes to this object's thread.
            QByteArray bytes(received.data(), static_cast<qsizetype>(received.size()));
            QMetaObject::invokeMethod(
                this, [this, bytes = std::move(bytes)] { deliver(bytes); }, Qt::QueuedConnection);
        });
    return outcome == win32::InstanceGuardCore::Outcome::first;
}

void SingleInstanceGuard::deliver(const QByteArray &message)
{
    if (const std::optional<QStringList> arguments = decodeLaunchMessage(message))
        emit launchReceived(*arguments);
}
