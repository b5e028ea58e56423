#include "PlayerProcess.h"

namespace {

// The input is kept this far ahead of the player, in seconds of sound: enough that it never runs
// dry while the event loop is busy, little enough that memory stays small on an endless loop.
constexpr double aheadSeconds = 0.5;
constexpr double chunkSeconds = 0.25;

} // namespace

PlayerProcess::PlayerProcess(PlayerCommand command, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
{
    m_process.setProgram(m_command.program);
    m_process.setArguments(m_command.arguments);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    if (!m_command.input)
        m_process.setStandardInputFile(QProcess::nullDevice());

    connect(&m_process, &QProcess::started, this, [this] {
        if (m_command.input)
            feed();
        emit started();
    });
    connect(&m_process, &QProcess::bytesWritten, this, [this] { feed(); });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit failedToStart(QStringLiteral("Could not start the sound player %1: %2")
                                   .arg(m_command.program, m_process.errorString()));
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        emit ended(exitCode, status == QProcess::CrashExit);
    });
}

PlayerProcess::~PlayerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.disconnect(this);
    m_process.kill();
    m_process.waitForFinished(2000);
}

void PlayerProcess::start()
{
    m_process.start();
}

void PlayerProcess::terminate()
{
    m_terminated = true;
    if (m_process.state() != QProcess::NotRunning)
        m_process.kill();
}

void PlayerProcess::feed()
{
    if (m_process.state() != QProcess::Running || m_inputClosed)
        return;
    PcmStream &input = *m_command.input;
    const auto ahead = qint64(input.bytesPerSecond() * aheadSeconds);
    const auto chunkFrames = qint64(input.sampleRate() * chunkSeconds);
    while (m_process.bytesToWrite() < ahead && !input.atEnd())
        m_process.write(input.read(chunkFrames));
    if (input.atEnd() && !m_inputClosed) {
        m_inputClosed = true;
        m_process.closeWriteChannel(); // once all is written, the player sees the end of its input
    }
}
