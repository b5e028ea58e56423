/*
 * Decides whether this process is the first instance, and turns messages from later launches into
 * a Qt signal. The arguments are encoded and given to the Qt-free core, whose outcome is mapped to
 * first, handed over or refused, with a problem text for the refusals. In the first instance, the
 * core's pipe worker passes received bytes through a queued call to this object's thread, where
 * they are decoded and emitted.
 */
#include "SingleInstanceGuard.h"

#include "AppPaths.h"
#include "InstanceGuardCore.h"
#include "LaunchMessage.h"
#include "PlatformLog.h"

#include <QByteArray>
#include <QDir>
#include <QMetaObject>

#include <windows.h>

namespace {

QString systemErrorText(unsigned long code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    // The length is zero when the system has no text for the code, and the number is shown
    // instead. Trimming drops the line break that system messages end with.
    QString result = length ? QString::fromWCharArray(text, int(length)).trimmed()
                            : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return result;
}

} // namespace

struct SingleInstanceGuard::Private
{
    // Members are initialised in declaration order, and each builds on the one before, so the
    // fields must stay in this order. `this->dataFolder` picks the cleaned member over the
    // parameter of the same name: "C:/data/" with the name "app" gives the lock path
    // "C:/data/app.lock", passed to the core with backslashes.
    Private(const QString &instanceName, const QString &dataFolder)
        : dataFolder(QDir::cleanPath(dataFolder))
        , lockPath(this->dataFolder + QLatin1Char('/') + instanceName + QStringLiteral(".lock"))
        , core(instanceName.toStdWString(), QDir::toNativeSeparators(lockPath).toStdWString())
    {
    }

    QString dataFolder;
    QString lockPath;
    win32::InstanceGuardCore core;
    bool first = false;
    QString problem;
    bool heldElsewhere = false;
};

SingleInstanceGuard::SingleInstanceGuard(QObject *parent)
    : SingleInstanceGuard(defaultInstanceName(), appSupportFolder(), parent)
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString &instanceName, const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(instanceName, dataFolder))
{
}

// The core's destructor stops and joins the pipe worker before this object is gone, so no
// message is posted to a destroyed guard; posted ones still queued are discarded with it.
SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::problem() const
{
    return d->problem;
}

bool SingleInstanceGuard::lockHeldElsewhere() const
{
    return d->heldElsewhere;
}

QString SingleInstanceGuard::lockFilePath() const
{
    return d->lockPath;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::ensureSingleInstance(const QStringList &arguments)
{
    // Once first, always first: a repeated call neither asks the core again nor sends anything.
    if (d->first)
        return Outcome::first;
    d->problem.clear();
    d->heldElsewhere = false;
    // Failure here is only logged; the core still runs and its outcome decides the result.
    if (!QDir().mkpath(d->dataFolder))
        qCWarning(lcPlatform) << "cannot create the folder" << d->dataFolder << "for the single-instance lock";

    const QByteArray message = encodeLaunchMessage(arguments);
    const auto outcome = d->core.ensureSingleInstance(
        std::string_view(message.constData(), static_cast<std::size_t>(message.size())),
        [this](std::string received) {
            // On the pipe's worker: hand the bytes to this object's thread.
            QByteArray bytes(received.data(), static_cast<qsizetype>(received.size()));
            // Queued, so that the signal is never emitted on the worker thread; delivery needs a
            // running event loop in this object's thread.
            QMetaObject::invokeMethod(
                this, [this, bytes = std::move(bytes)] { deliver(bytes); }, Qt::QueuedConnection);
        });
    switch (outcome) {
    case win32::InstanceGuardCore::Outcome::first:
        d->first = true;
        if (!d->core.isServing())
            qCWarning(lcPlatform) << "cannot serve the launch pipe: this instance holds the lock but hears of no later launch";
        return Outcome::first;
    case win32::InstanceGuardCore::Outcome::forwarded:
        return Outcome::handedOver;
    case win32::InstanceGuardCore::Outcome::forwardFailed:
        // Set only in this case, so callers can tell a lock held by an unreachable instance from
        // one that could not be opened.
        d->heldElsewhere = true;
        d->problem = QStringLiteral("another instance holds %1 but could not be reached").arg(d->lockPath);
        break;
    case win32::InstanceGuardCore::Outcome::lockFailed:
        d->problem = QStringLiteral("cannot open %1: %2").arg(d->lockPath, systemErrorText(d->core.lockError()));
        break;
    }
    qCWarning(lcPlatform) << "single-instance guard:" << d->problem;
    return Outcome::refused;
}

void SingleInstanceGuard::deliver(const QByteArray &message)
{
    // Bytes that do not decode are dropped without a signal.
    if (const std::optional<QStringList> arguments = decodeLaunchMessage(message))
        emit launchReceived(*arguments);
}
