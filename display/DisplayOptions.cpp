/*
 * Holds the user's choices of renderer and animations, and works out from them which renderer to
 * use and whether motion is reduced. Choices are read from the store on construction and written
 * back by name when a setter changes them. applyBeforeWindow fixes the renderer from the choice
 * and the last saved probe; after the window's first frame a separate process probes the machine,
 * and its reply is stored for a later decision. Motion follows a different path: a new choice or a
 * system change goes through updateMotion, which passes it to the shared Motion object and signals
 * real changes.
 */
#include "DisplayOptions.h"

#include "DisplayLog.h"
#include "Motion.h"
#include "PreferenceStore.h"
#include "SystemMotion.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

#include <array>

namespace {

const QString renderingKey = QStringLiteral("rendering");
const QString animationsKey = QStringLiteral("animations");
const QString probeKey = QStringLiteral("rendererProbe");

// A name's position is its choice value: setRendering(2) saves "software", and choiceIndex turns
// that back into 2. The order must therefore agree with the values the switches below test, and
// the default must stay first, because 0 is also the fallback.
constexpr std::array<const char *, 3> renderingNames = {"automatic", "gpu", "software"};
constexpr std::array<const char *, 3> animationsNames = {"system", "on", "reduced"};

// The index of a stored name; the default (0) for none, and for an unknown name, which is logged unless
// `quiet` (the start-up's early read, which the store's own read follows).
int choiceIndex(const std::optional<QString> &stored, const QString &key, const std::array<const char *, 3> &names,
                bool quiet = false)
{
    if (!stored)
        return 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (*stored == QLatin1String(names[i]))
            return int(i);
    }
    if (!quiet)
        qCWarning(lcDisplay) << "the stored" << key << "is not one of the choices; using" << names[0];
    return 0;
}

// The stored text of `key`; none for none, and for a value of another type (a hand-edited file), which is
// logged and then taken as no choice.
std::optional<QString> storedText(const PreferenceStore &store, const QString &key)
{
    try {
        return store.getString(key);
    } catch (const PreferenceTypeError &) {
        qCWarning(lcDisplay) << "the stored" << key << "is not text; taken as not set";
        return std::nullopt;
    }
}

int readChoice(const PreferenceStore *store, const QString &key, const std::array<const char *, 3> &names)
{
    return store ? choiceIndex(storedText(*store, key), key, names) : 0;
}

// The first instance built with a store, until it is destroyed. It is the one create hands to QML
// and the only one that changes the shared Motion object, so instances without a store cannot
// disturb it.
DisplayOptions *programInstance = nullptr;

bool environmentNamesRenderer()
{
    // Being set is enough, even to an empty value; the stored choice and the probe are then
    // ignored.
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

} // namespace

DisplayOptions::DisplayOptions(PreferenceStore *store, SystemMotion *systemMotion, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_systemMotion(systemMotion)
{
    m_rendering = readChoice(store, renderingKey, renderingNames);
    m_animations = readChoice(store, animationsKey, animationsNames);
    if (store) {
        if (const std::optional<QString> stored = storedText(*store, probeKey)) {
            m_probe = parseProbeReply(stored->toUtf8());
            if (!m_probe)
                qCWarning(lcDisplay) << "the stored renderer probe cannot be read; probing again";
        }
        if (!programInstance)
            programInstance = this;
    }
    if (m_systemMotion)
        connect(m_systemMotion, &SystemMotion::reducedChanged, this, &DisplayOptions::updateMotion);
    // Sets the starting point without a signal; updateMotion later compares against it and reports
    // differences only.
    m_lastReduced = reducedMotion();
    if (programInstance == this)
        Motion::instance()->setReduced(m_lastReduced);
}

DisplayOptions::~DisplayOptions()
{
    if (m_process) {
        // Disconnecting comes first so that the kill does not run the finished handler on an
        // object being destroyed. The wait, at most a second, lets the process end before its
        // QProcess is deleted as a child.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    if (programInstance == this)
        programInstance = nullptr;
}

DisplayOptions *DisplayOptions::create(QQmlEngine *, QJSEngine *scriptEngine)
{
    if (programInstance) {
        // Without this the QML engine could take ownership of an object that C++ code owns, and
        // delete it.
        QJSEngine::setObjectOwnership(programInstance, QJSEngine::CppOwnership);
        return programInstance;
    }
    // The engine owns this one.
    return new DisplayOptions(nullptr, nullptr, scriptEngine);
}

// Ignores a value out of range or equal to the current one. A failed save is only logged, so the
// new choice still holds in memory. The renderer itself is not touched here; applyBeforeWindow
// reads the choice.
void DisplayOptions::setRendering(int rendering)
{
    if (rendering < 0 || rendering >= int(renderingNames.size()) || rendering == m_rendering)
        return;
    m_rendering = rendering;
    if (m_store)
        m_store->setString(renderingKey, QLatin1String(renderingNames[std::size_t(rendering)]), [](bool ok) {
            if (!ok)
                qCWarning(lcDisplay) << "saving the rendering choice failed";
        });
    emit renderingChanged();
}

void DisplayOptions::setAnimations(int animations)
{
    if (animations < 0 || animations >= int(animationsNames.size()) || animations == m_animations)
        return;
    m_animations = animations;
    if (m_store)
        m_store->setString(animationsKey, QLatin1String(animationsNames[std::size_t(animations)]), [](bool ok) {
            if (!ok)
                qCWarning(lcDisplay) << "saving the animations choice failed";
        });
    emit animationsChanged();
    // The choice can change while its effect does not: going from "system" to "on" when the system
    // does not ask for reduced motion emits animationsChanged but not reducedMotionChanged.
    updateMotion();
}

bool DisplayOptions::reducedMotion() const
{
    switch (m_animations) {
    case On:
        return false;
    case Reduced:
        return true;
    default:
        // With no system source, following the system means full motion.
        return m_systemMotion && m_systemMotion->reduced();
    }
}

void DisplayOptions::updateMotion()
{
    const bool reduced = reducedMotion();
    if (reduced == m_lastReduced)
        return;
    m_lastReduced = reduced;
    if (programInstance == this)
        Motion::instance()->setReduced(reduced);
    emit reducedMotionChanged();
}

bool DisplayOptions::chooseSoftware(int rendering, const std::optional<ProbeReply> &probe)
{
    switch (rendering) {
    case Gpu:
        return false;
    case Software:
        return true;
    default:
        // Automatic takes the software renderer only on a probe's word; with no readable probe it
        // stays with graphics.
        return probe && probe->software;
    }
}

// Reaches the decision of applyBeforeWindow from bare preference values, without an instance. The
// two must keep the same precedence: environment, then explicit choice, then probe. A value that
// is not a string counts as not set.
bool DisplayOptions::softwareChosenIn(const PreferenceValues &values)
{
    if (environmentNamesRenderer())
        return qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
    const auto text = [&values](const QString &key) -> std::optional<QString> {
        const auto it = values.constFind(key);
        return it != values.cend() && it->isString() ? std::optional(it->toString()) : std::nullopt;
    };
    std::optional<ProbeReply> probe;
    if (const std::optional<QString> stored = text(probeKey))
        probe = parseProbeReply(stored->toUtf8());
    return chooseSoftware(choiceIndex(text(renderingKey), renderingKey, renderingNames, true), probe);
}

void DisplayOptions::applyBeforeWindow()
{
    bool software = false;
    if (environmentNamesRenderer()) {
        software = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
        qCInfo(lcDisplay) << "the renderer is the one the environment names";
    } else {
        software = chooseSoftware(m_rendering, m_probe);
        // Qt needs this before the first Quick window is constructed. The graphics case sets
        // nothing and leaves the API to Qt.
        if (software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qCInfo(lcDisplay) << "drawing with" << (software ? "the software renderer" : "the graphics renderer")
                          << "(choice" << renderingNames[std::size_t(m_rendering)] << ", last probe"
                          << (m_probe ? m_probe->renderer : QStringLiteral("none")) << ")";
    }
    if (software != m_softwareInUse) {
        m_softwareInUse = software;
        emit softwareInUseChanged();
    }
}

void DisplayOptions::probeAfterFirstFrame(QQuickWindow *window, const QString &program, const QStringList &arguments)
{
    // Platforms without a screen say nothing about the machine's renderer.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qCDebug(lcDisplay) << "no renderer probe on the" << platform << "platform";
        return;
    }
    // The handler has to disconnect itself, or every later frame would schedule another probe. Its
    // handle exists only once connect returns, hence the shared holder that the lambda captures
    // beforehand.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [this, connection, program, arguments] {
        disconnect(*connection);
        // Out of the way of the pages built after the first frame.
        QTimer::singleShot(2000, this, [this, program, arguments] { startProbe(program, arguments); });
    });
}

void DisplayOptions::startProbe(const QString &program, const QStringList &arguments)
{
    // One probe at a time: m_process stays set until probeEnded clears it.
    if (m_process)
        return;
    m_reply.clear();
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_reply.size() > maxProbeReplyBytes)
            return; // stopped already
        // Asks for one byte beyond the limit, so a reply of exactly maxProbeReplyBytes passes,
        // while a single byte more shows up as too long and stops the process.
        m_reply += m_process->read(maxProbeReplyBytes + 1 - m_reply.size());
        if (m_reply.size() > maxProbeReplyBytes) {
            qCWarning(lcDisplay) << "the renderer probe wrote more than a reply; stopped";
            m_process->kill();
        }
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here, because finished does not follow it. Other errors,
        // such as the crash reported after a kill, are left to the finished handler; otherwise the
        // probe would end twice.
        if (error == QProcess::FailedToStart) {
            qCWarning(lcDisplay) << "the renderer probe did not start:" << m_process->errorString();
            probeEnded(false);
        }
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        // Collects output not yet read, still capped at one byte over the limit. A process killed
        // for its length or its time arrives here too, and fails the exit check below.
        m_reply += m_process->readAllStandardOutput().left(maxProbeReplyBytes + 1 - m_reply.size());
        if (status != QProcess::NormalExit || code != 0) {
            qCWarning(lcDisplay) << "the renderer probe ended without a reply: exit" << code << status;
            probeEnded(false);
            return;
        }
        const std::optional<ProbeReply> reply = parseProbeReply(m_reply);
        if (!reply) {
            qCWarning(lcDisplay) << "the renderer probe's reply cannot be read";
            probeEnded(false);
            return;
        }
        qCInfo(lcDisplay) << "the renderer probe found" << reply->renderer
                          << (reply->software ? "(draws on the processor)" : "(a graphics processor)");
        // An unchanged reply is neither saved nor announced; a first reply always differs from the
        // empty m_probe.
        if (reply != m_probe) {
            m_probe = reply;
            if (m_store)
                m_store->setString(probeKey, QString::fromUtf8(encodeProbeReply(*reply)), [](bool ok) {
                    if (!ok)
                        qCWarning(lcDisplay) << "saving the renderer probe's reply failed";
                });
            emit probeChanged();
        }
        probeEnded(true);
    });
    // The process is the timer's context, so the limit is dropped when that object is deleted and
    // cannot stop a later probe. The kill leads to the finished handler, which reports the
    // failure.
    QTimer::singleShot(probeTimeLimitMs, m_process, [this] {
        qCWarning(lcDisplay) << "the renderer probe took longer than" << probeTimeLimitMs << "ms; stopped";
        m_process->kill();
    });
    m_process->start();
}

// Runs inside the process's own signals, so the object is released with deleteLater rather than
// deleted at once. m_process is cleared before probeFinished goes out, which lets a listener start
// a new probe straight away.
void DisplayOptions::probeEnded(bool ok)
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    emit probeFinished(ok);
}
