#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// One running instance per user. The first launch holds a per-user name and listens for later
// launches; a later launch hands its command-line arguments to it and should then end.
//
// Windows: a per-user mutex and the pipe "\\.\pipe\<instance name>", served on a worker thread of
// its own (first pipe instance only, local clients only, current user only; a later launch writes
// only to a server that runs as the same user). Linux: a lock file and a local socket in the
// user's private runtime folder ($XDG_RUNTIME_DIR, or a 0700 folder of this user's own in the
// temporary folder); a socket left behind by a killed instance is replaced.
//
// The message is the arguments as a compact JSON array in UTF-8, one per connection (see
// LaunchMessage.h); a message that is not valid UTF-8 or JSON, not an array, or longer than
// 64 KiB is dropped and the listener goes on.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // The name the program uses; tests give names of their own.
    static QString defaultInstanceName() { return QStringLiteral("orlisk_focus_single_instance"); }

    explicit SingleInstanceGuard(QObject *parent = nullptr);
    explicit SingleInstanceGuard(const QString &instanceName, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // `arguments`: the launch's command-line arguments, without the program itself.
    // True: this process is the first instance; it now holds the name and, from here on, reports
    // each later launch through launchReceived. Also true, without listening, when the
    // per-user name cannot be had at all (the program then runs unguarded rather than not at all).
    // False: another instance runs; the arguments were handed to it (or that was attempted and
    // failed) and the caller should end the process with exit code 0, showing nothing.
    // However many launches race, exactly one of them gets true. Blocks until it knows; while the
    // winner of a race is not yet listening, for up to a few seconds.
    bool ensureSingleInstance(const QStringList &arguments);

signals:
    // A later launch, with its arguments; emitted on the thread this object lives in (the UI
    // thread), once per valid message.
    void launchReceived(const QStringList &arguments);

private:
    void deliver(const QByteArray &message);

    struct Private;
    std::unique_ptr<Private> d;
};
