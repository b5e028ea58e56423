#include "SingleInstanceGuard.h"

#include "LaunchMessage.h"
#include "RuntimeFolder.h"
#include "SingleInstanceLimits.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kPatienceMs = 10000; // how long a later launch waits for the winner to listen
constexpr int kRetryMs = 20;
constexpr int kStepTimeoutMs = 2000;

// Hands `message` to the instance listening at `socketPath`. False when nobody listens (yet).
bool sendMessage(const QString &socketPath, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kStepTimeoutMs))
        return false;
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

bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace

struct SingleInstanceGuard::Private
{
    QString instanceName;
    int lockDescriptor = -1;
    QLocalServer *server = nullptr;

    ~Private()
    {
        if (lockDescriptor >= 0)
            ::close(lockDescriptor); // releases the lock
    }
};

SingleInstanceGuard::SingleInstanceGuard(QObject *parent)
    : SingleInstanceGuard(defaultInstanceName(), parent)
{
}

SingleInstanceGuard::SingleInstanceGuard(const QString &instanceName, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->instanceName = instanceName;
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::ensureSingleInstance(const QStringList &arguments)
{
    if (d->server || d->lockDescriptor >= 0)
        return true;
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty())
        return true;
    const QString base = folder + QLatin1Char('/') + d->instanceName;
    const QString socketPath = base + QStringLiteral(".socket");

    // The kernel drops a flock with its holder's last descriptor, however the holder ends, so a
    // killed instance never leaves a lock behind.
    d->lockDescriptor = ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(),
                               O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (d->lockDescriptor < 0)
        return true;

    const QByteArray message = encodeLaunchMessage(arguments);
    const QDeadlineTimer deadline(kPatienceMs);
    for (;;) {
        if (::flock(d->lockDescriptor, LOCK_EX | LOCK_NB) == 0)
            break;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true; // no lock to be had: run unguarded
        // Another instance holds the lock; it may not be listening yet if it won a moment ago.
        if (sendMessage(socketPath, message)) {
            ::close(d->lockDescriptor);
            d->lockDescriptor = -1;
            return false;
        }
        if (deadline.hasExpired()) {
            ::close(d->lockDescriptor);
            d->lockDescriptor = -1;
            return false;
        }
        QThread::msleep(kRetryMs);
    }

    // The lock is ours, so a socket file at the path is a stale one of an instance that ended.
    QLocalServer::removeServer(socketPath);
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
    d->server->listen(socketPath); // if this fails the program runs on without later launches
    return true;
}

void SingleInstanceGuard::deliver(const QByteArray &message)
{
    if (const std::optional<QStringList> arguments = decodeLaunchMessage(message))
        emit launchReceived(*arguments);
}
