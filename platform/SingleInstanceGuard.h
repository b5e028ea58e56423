#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// One running instance per preference store. The first launch holds a lock file beside the data
// for the life of its process and listens for later launches; a later launch on the same data
// hands its command-line arguments to it and should then end.
//
// The lock is "<instance name>.lock" in the data folder (the application-support folder): on
// Linux a flock on a file opened without following links, on Windows a file opened without
// write sharing; the system drops either with the process, however it ends. Whoever holds it
// writes into it where it listens, so a later launch finds the running instance even when the
// two were started with different environments.
//
// Listening: Windows, the pipe "\\.\pipe\<instance name>" (first pipe instance only, local
// clients only, current user only), or, when another user holds that name, the same name suffixed
// with this user's SID; a later launch writes only to a server that runs as the same user.
// Linux, a local socket in the user's private runtime folder ($XDG_RUNTIME_DIR, or a 0700 folder
// of this user's own in the temporary folder); a later launch writes only to a peer of the same
// user. Without a private runtime folder the instance still holds the lock; it only hears of no
// later launch.
//
// While it runs, the holder on Linux looks every few seconds (kClaimCheckIntervalMs) that both are
// still in place: a lock file that went (the data folder removed) or that another file replaced is
// made and locked again, and a socket file that went (a cleaner of the temporary folder) is made
// again; the lock file then says where it listens. (On Windows neither can go while it is open.)
//
// The message is the arguments as a compact JSON array in UTF-8, one per connection (see
// LaunchMessage.h); a message that is not valid UTF-8 or JSON, not an array, or longer than
// 64 KiB is dropped and the listener goes on.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        first,      // this process holds the lock; it reports later launches through launchReceived
        handedOver, // another instance holds the lock and has read this launch's arguments
        refused,    // the lock could not be had and no running instance could be reached: this
                    // process must not open the store; problem() says what happened
    };
    Q_ENUM(Outcome)

    // The name the program uses; tests give names of their own.
    static QString defaultInstanceName() { return QStringLiteral("orlisk_focus_single_instance"); }

    // The program's instance name and its application-support folder.
    explicit SingleInstanceGuard(QObject *parent = nullptr);
    // `dataFolder`: the folder of the store that this instance guards; created when missing.
    SingleInstanceGuard(const QString &instanceName, const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // `arguments`: the launch's command-line arguments, without the program itself.
    // However many launches on one store race, exactly one of them gets `first`. Blocks until it
    // knows; while the holder of the lock is not yet listening, for up to a few seconds.
    // After `first`, later calls give `first` again.
    Outcome ensureSingleInstance(const QStringList &arguments);

    // Why the last call gave `refused`, in English for the log: the lock file and the system's
    // error text. Empty otherwise.
    [[nodiscard]] QString problem() const;
    // True when the last `refused` came from a lock held by another instance (which did not
    // answer), false when the lock itself could not be taken.
    [[nodiscard]] bool lockHeldElsewhere() const;

    [[nodiscard]] QString lockFilePath() const;

signals:
    // A later launch, with its arguments; emitted on the thread this object lives in (the UI
    // thread), once per valid message.
    void launchReceived(const QStringList &arguments);

private:
    void deliver(const QByteArray &message);

    struct Private;
    std::unique_ptr<Private> d;
};
