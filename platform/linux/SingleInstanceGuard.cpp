#include "SingleInstanceGuard.h"

#include "AppPaths.h"
#include "LaunchMessage.h"
#include "PlatformLog.h"
#include "RuntimeFolder.h"
#include "SingleInstanceLimits.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kPatienceMs = 10000; // how long a later launch waits for the holder to listen
constexpr int kRetryMs = 20;
constexpr int kStepTimeoutMs = 2000;
constexpr qsizetype kMaxRecordBytes = 4096; // a socket path and a line break; far more than needed
static_assert(kClaimCheckIntervalMs < kPatienceMs,
              "a launch made just after the socket went must still reach the holder");

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

// Hands `message` to the instance listening at `socketPath`, if it runs as this user. False when
// nobody listens there (yet) or the listener is someone else's: nothing is written then.
bool sendMessage(const QString &socketPath, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kStepTimeoutMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qCWarning(lcPlatform) << "not handing the launch to" << socketPath << ": it belongs to another user";
        socket.abort();
        return false;
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kStepTimeoutMs))
            return false;
    }
    // Closing our end marks the end of the message.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kStepTimeoutMs);
    return true;
}

// The socket's file name for one store: the lock file's device and inode tell stores apart, so
// instances on two stores that share a runtime folder never take each other's socket.
QString socketFileName(const QString &instanceName, const struct stat &lockInfo)
{
    return QStringLiteral("%1-%2-%3.socket")
        .arg(instanceName)
        .arg(quint64(lockInfo.st_dev), 0, 16)
        .arg(quint64(lockInfo.st_ino), 0, 16);
}

} // namespace

struct SingleInstanceGuard::Private
{
    QString instanceName;
    QString dataFolder;
    int lockDescriptor = -1;
    bool locked = false;
    QLocalServer *server = nullptr;
    QString socketPath; // where the server listens; empty when it does not
    dev_t socketDevice = 0; // the socket file it made there
    ino_t socketInode = 0;
    bool claimTroubleTold = false; // since the lock was last held
    QString problem;
    bool heldElsewhere = false;

    ~Private() { closeLock(); }

    void closeLock()
    {
        if (lockDescriptor >= 0)
            ::close(lockDescriptor); // releases the lock
        lockDescriptor = -1;
        locked = false;
    }

    QString lockPath() const { return dataFolder + QLatin1Char('/') + instanceName + QStringLiteral(".lock"); }

    // Opens the lock file, made when missing. A file that cannot be written (a read-only data
    // folder) can still be locked through a descriptor opened for reading.
    int openLock(QString *error) const
    {
        if (!QDir().mkpath(dataFolder)) {
            *error = QStringLiteral("cannot create the folder %1").arg(dataFolder);
            return -1;
        }
        const QByteArray path = QFile::encodeName(lockPath());
        // Not through a link, and never blocking on something that is not a file.
        constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
        if (descriptor < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            descriptor = ::open(path.constData(), O_RDONLY | flags);
        if (descriptor < 0) {
            *error = QStringLiteral("cannot open %1: %2").arg(lockPath(), systemError(errno));
            return -1;
        }
        struct stat info {};
        if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
            *error = QStringLiteral("%1 is not a regular file").arg(lockPath());
            ::close(descriptor);
            return -1;
        }
        return descriptor;
    }

    // Where the holder of the lock listens, as it wrote it into the lock file; empty when it has
    // written nothing yet, or something that is not a socket of this store in a private folder.
    // Where the socket goes when its own path holds something else (a folder).
    static QString besideName(const QString &socketPath) { return socketPath + QStringLiteral("-2"); }

    QString recordedSocket(const QString &expectedName) const
    {
        QByteArray bytes(kMaxRecordBytes, Qt::Uninitialized);
        const ssize_t count = ::pread(lockDescriptor, bytes.data(), std::size_t(bytes.size()), 0);
        if (count <= 0)
            return {};
        bytes.truncate(count);
        const int end = bytes.indexOf('\n');
        if (end < 0)
            return {}; // still being written
        const QString path = QFile::decodeName(bytes.left(end));
        const QFileInfo info(path);
        const bool named = info.fileName() == expectedName || info.fileName() == besideName(expectedName);
        if (!QDir::isAbsolutePath(path) || !named || !isPrivateFolder(info.path()))
            return {};
        return path;
    }

    void writeRecord(const QString &socketPath) const
    {
        const QByteArray record = QFile::encodeName(socketPath) + '\n';
        if (::ftruncate(lockDescriptor, 0) != 0
            || ::pwrite(lockDescriptor, record.constData(), std::size_t(record.size()), 0) != record.size())
            qCInfo(lcPlatform) << "could not note the socket in" << lockPath() << ":" << systemError(errno)
                               << "- later launches started with another runtime folder will not reach this one";
    }

    // Listens for later launches at this store's socket in `runtime` (beside it when its own path holds
    // something else), and writes into the lock file where. A socket listened at before is given up first.
    void listen(const QString &runtime)
    {
        server->close(); // removes the socket file it had made, if any
        socketPath.clear();
        if (runtime.isEmpty()) {
            qCWarning(lcPlatform)
                << "no private runtime folder: this instance holds the lock but hears of no later launch";
            writeRecord(QString());
            return;
        }
        struct stat lockInfo {};
        ::fstat(lockDescriptor, &lockInfo);
        const QString ownSocket = runtime + QLatin1Char('/') + socketFileName(instanceName, lockInfo);

        // The lock is ours, so a socket file at this store's path is a stale one of an instance that ended.
        QLocalServer::removeServer(ownSocket);
        // Something that is no socket file (a folder) cannot be removed there, and would keep every later launch
        // from reaching this one: the socket then goes beside it, and the lock file says where.
        const QString besideSocket = besideName(ownSocket);
        bool listening = server->listen(ownSocket);
        if (!listening) {
            qCWarning(lcPlatform) << "cannot listen for later launches at" << ownSocket << ":" << server->errorString()
                                  << "; trying" << besideSocket;
            QLocalServer::removeServer(besideSocket);
            listening = server->listen(besideSocket);
        }
        if (!listening) {
            // The program runs on, guarded, without hearing of later launches.
            qCWarning(lcPlatform) << "cannot listen for later launches at" << ownSocket << ":" << server->errorString();
            writeRecord(QString());
            return;
        }
        socketPath = server->fullServerName();
        struct stat socketInfo {};
        if (::lstat(QFile::encodeName(socketPath).constData(), &socketInfo) == 0) {
            socketDevice = socketInfo.st_dev;
            socketInode = socketInfo.st_ino;
        }
        writeRecord(socketPath);
    }

    // Whether the file at the lock file's path is still the one this instance holds the lock on.
    bool lockInPlace() const
    {
        struct stat held {};
        struct stat named {};
        return ::fstat(lockDescriptor, &held) == 0 && ::lstat(QFile::encodeName(lockPath()).constData(), &named) == 0
            && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    }

    bool socketInPlace() const
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(socketPath).constData(), &info) == 0 && S_ISSOCK(info.st_mode)
            && info.st_dev == socketDevice && info.st_ino == socketInode;
    }

    // Makes the lock file again and locks it, as at start, when the one this instance holds went or
    // another file took its place. False when it cannot, or when another instance locked the new file
    // first: two instances then use the store. Said once; the next checks try again, so this instance
    // holds the lock again once the other one has ended.
    bool retakeLock()
    {
        QString error;
        const int descriptor = openLock(&error);
        if (descriptor >= 0) {
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
                ::close(lockDescriptor); // the lock on the file that went
                lockDescriptor = descriptor;
                claimTroubleTold = false;
                qCInfo(lcPlatform) << "the single-instance lock file" << lockPath()
                                   << "had gone: made and locked again";
                return true;
            }
            const int lockError = errno;
            ::close(descriptor);
            error = lockError == EWOULDBLOCK
                ? QStringLiteral("another instance has locked the new %1: two instances use this store").arg(lockPath())
                : QStringLiteral("cannot lock %1: %2").arg(lockPath(), systemError(lockError));
        }
        if (!claimTroubleTold)
            qCWarning(lcPlatform) << "the single-instance lock file was removed or replaced while this instance ran;"
                                  << error;
        claimTroubleTold = true;
        return false;
    }

    // Every few seconds while this instance runs: a later launch finds it only through its lock file and
    // its socket, and either can go meanwhile (the data folder removed, a cleaner of the temporary folder).
    void checkClaim()
    {
        if (!lockInPlace()) {
            // A new lock file means a new socket name, so the socket follows it.
            if (retakeLock())
                listen(privateRuntimeFolder());
            return;
        }
        if (!socketPath.isEmpty() && !socketInPlace()) {
            qCInfo(lcPlatform) << "the socket" << socketPath << "went: listening again";
            listen(privateRuntimeFolder());
        }
    }
};

SingleInstanceGuard::SingleInstanceGuard(QObject *parent)
    : SingleInstanceGuard(defaultInstanceName(), appSupportFolder(), parent)
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString &instanceName, const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->instanceName = instanceName;
    d->dataFolder = QDir::cleanPath(dataFolder);
}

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
    return d->lockPath();
}

SingleInstanceGuard::Outcome SingleInstanceGuard::ensureSingleInstance(const QStringList &arguments)
{
    if (d->locked)
        return Outcome::first;
    d->problem.clear();
    d->heldElsewhere = false;

    const QByteArray message = encodeLaunchMessage(arguments);
    const QString runtime = privateRuntimeFolder();

    QString openError;
    d->lockDescriptor = d->openLock(&openError);
    struct stat lockInfo {};
    if (d->lockDescriptor < 0) {
        // No lock to be had. A running instance may still be reachable through this runtime folder
        // (the lock file exists but cannot be opened here); without one, nothing may open the store.
        if (!runtime.isEmpty() && ::stat(QFile::encodeName(d->lockPath()).constData(), &lockInfo) == 0
            && sendMessage(runtime + QLatin1Char('/') + socketFileName(d->instanceName, lockInfo), message))
            return Outcome::handedOver;
        d->problem = openError;
        qCWarning(lcPlatform) << "cannot take the single-instance lock:" << openError;
        return Outcome::refused;
    }
    ::fstat(d->lockDescriptor, &lockInfo);
    const QString socketName = socketFileName(d->instanceName, lockInfo);
    const QString ownSocket = runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + socketName;

    // The kernel drops a flock with its holder's last descriptor, however the holder ends, so a
    // killed instance never leaves a lock behind.
    const QDeadlineTimer deadline(kPatienceMs);
    for (;;) {
        if (::flock(d->lockDescriptor, LOCK_EX | LOCK_NB) == 0)
            break;
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            d->problem = QStringLiteral("cannot lock %1: %2").arg(d->lockPath(), systemError(error));
            qCWarning(lcPlatform) << "cannot take the single-instance lock:" << d->problem;
            d->closeLock();
            return Outcome::refused;
        }
        // Another instance holds the lock; it may not be listening yet if it won a moment ago.
        // Where it listens is in the lock file; this launch's own runtime folder is tried too.
        const QString recorded = d->recordedSocket(socketName);
        if ((!recorded.isEmpty() && sendMessage(recorded, message))
            || (!ownSocket.isEmpty() && ownSocket != recorded && sendMessage(ownSocket, message))) {
            d->closeLock();
            return Outcome::handedOver;
        }
        if (deadline.hasExpired()) {
            d->problem = QStringLiteral("another instance holds %1 but could not be reached").arg(d->lockPath());
            d->heldElsewhere = true;
            qCWarning(lcPlatform) << d->problem;
            d->closeLock();
            return Outcome::refused;
        }
        QThread::msleep(kRetryMs);
    }
    d->locked = true;

    d->server = new QLocalServer(this);
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(d->server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = d->server->nextPendingConnection()) {
            if (!peerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            // One message per connection: everything the client writes until it closes.
            auto buffer = std::make_shared<QByteArray>();
            auto dropped = std::make_shared<bool>(false);
            connect(socket, &QLocalSocket::readyRead, this, [socket, buffer, dropped] {
                if (*dropped)
                    return;
                buffer->append(socket->readAll());
                if (static_cast<std::size_t>(buffer->size()) > kMaxLaunchMessageBytes) {
                    *dropped = true;
                    buffer->clear();
                    socket->abort();
                }
            });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer, dropped] {
                if (!*dropped) {
                    buffer->append(socket->readAll());
                    deliver(*buffer);
                }
                socket->deleteLater();
            });
            if (socket->state() == QLocalSocket::UnconnectedState) {
                // Closed before we looked (no disconnected signal will follow): what it sent is
                // already here.
                buffer->append(socket->readAll());
                deliver(*buffer);
                socket->deleteLater();
            }
        }
    });
    d->listen(runtime);

    // A coarse timer: a wake-up every few seconds, merged with the program's others where it can be.
    auto *check = new QTimer(this);
    check->setTimerType(Qt::VeryCoarseTimer);
    check->setInterval(kClaimCheckIntervalMs);
    connect(check, &QTimer::timeout, this, [this] { d->checkClaim(); });
    check->start();
    return Outcome::first;
}

void SingleInstanceGuard::deliver(const QByteArray &message)
{
    if (const std::optional<QStringList> arguments = decodeLaunchMessage(message))
        emit launchReceived(*arguments);
}
