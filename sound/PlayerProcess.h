#pragma once

#include "SoundPlayerBackend.h"

#include <QObject>
#include <QProcess>

// One player process started from a PlayerCommand, with the program's environment and working
// folder. Its output is discarded; a command's input stream is written as the player takes it,
// and the input is closed at the end of a stream played once. Nothing waits on the process: it
// reports through signals on the thread that owns it.
class PlayerProcess : public QObject
{
    Q_OBJECT

public:
    explicit PlayerProcess(PlayerCommand command, QObject *parent = nullptr);
    // A player still running when its object goes is killed (and reaped, which takes a moment).
    ~PlayerProcess() override;

    // Emits started() or failedToStart() once, possibly before returning.
    void start();
    // The platform's ordinary kill, if the process still runs; ended() follows once it has gone.
    void terminate();
    // Whether terminate() was called: an end that followed it is no failure.
    [[nodiscard]] bool wasTerminated() const { return m_terminated; }

    [[nodiscard]] bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }
    [[nodiscard]] const PlayerCommand &command() const { return m_command; }

signals:
    void started();
    void failedToStart(const QString &message);
    void ended(int exitCode, bool crashed);

private:
    void feed();

    PlayerCommand m_command;
    QProcess m_process;
    bool m_inputClosed = false;
    bool m_terminated = false;
};
