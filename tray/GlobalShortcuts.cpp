/*
 * Keeps two system-wide shortcuts in step with the texts handed to `apply`, and turns a press
 * reported by the grabber into a signal. New texts and the end of a recording both lead to
 * `regrab`, which releases both ids, takes them again through `take` and publishes the resulting
 * statuses. The static helpers at the end convert between pressed keys, the stored portable text
 * and the text shown to the user.
 */
#include "GlobalShortcuts.h"

#include "TrayLog.h"

#include <QKeySequence>

#include <optional>

namespace {

// The names of modifiers and keys that a shortcut may hold, as the key sequence writes them for the user: it
// looks each one up in this context of the installed catalogue, so they are translated with the program's
// other texts. Letters and digits are written as they are.
[[maybe_unused]] constexpr const char *keyNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),   QT_TRANSLATE_NOOP("QShortcut", "Alt"),
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),  QT_TRANSLATE_NOOP("QShortcut", "Meta"),
    QT_TRANSLATE_NOOP("QShortcut", "Space"),  QT_TRANSLATE_NOOP("QShortcut", "Esc"),
    QT_TRANSLATE_NOOP("QShortcut", "Tab"),    QT_TRANSLATE_NOOP("QShortcut", "Backspace"),
    QT_TRANSLATE_NOOP("QShortcut", "Return"), QT_TRANSLATE_NOOP("QShortcut", "Enter"),
    QT_TRANSLATE_NOOP("QShortcut", "Ins"),    QT_TRANSLATE_NOOP("QShortcut", "Del"),
    QT_TRANSLATE_NOOP("QShortcut", "Home"),   QT_TRANSLATE_NOOP("QShortcut", "End"),
    QT_TRANSLATE_NOOP("QShortcut", "PgUp"),   QT_TRANSLATE_NOOP("QShortcut", "PgDown"),
    QT_TRANSLATE_NOOP("QShortcut", "Left"),   QT_TRANSLATE_NOOP("QShortcut", "Up"),
    QT_TRANSLATE_NOOP("QShortcut", "Right"),  QT_TRANSLATE_NOOP("QShortcut", "Down"),
    QT_TRANSLATE_NOOP("QShortcut", "Print"),  QT_TRANSLATE_NOOP("QShortcut", "Pause"),
};

// Accepts exactly one key press: "Ctrl+Alt+Space" has a count of 1, while "Ctrl+K, Ctrl+C" has 2
// and gives nothing, as does text with an unknown key.
std::optional<QKeyCombination> combinationOf(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return sequence[0];
}

} // namespace

// A null grabber paired with `available` is recorded as `unsupported`, so `support` never promises
// shortcuts that cannot be taken. This reads `m_grabber`, which must stay declared before
// `m_support` to be initialised first.
GlobalShortcuts::GlobalShortcuts(std::unique_ptr<ShortcutGrabber> grabber, ShortcutSupport support, QObject *parent)
    : QObject(parent)
    , m_grabber(std::move(grabber))
    , m_support(m_grabber || support != ShortcutSupport::available ? support : ShortcutSupport::unsupported)
{
    if (m_grabber) {
        m_grabber->triggered = [this](int id) {
            if (id == startPauseId)
                emit startPauseTriggered();
            else if (id == jotId)
                emit jotTriggered();
        };
    }
}

GlobalShortcuts::~GlobalShortcuts()
{
    // The callback captures `this`, so it is cleared before the members go.
    if (m_grabber)
        m_grabber->triggered = {};
}

void GlobalShortcuts::apply(const QString &startPause, const QString &jot)
{
    // `m_applied` lets the first call through even when both texts are empty and so equal the
    // initial members.
    if (m_applied && startPause == m_startPause && jot == m_jot)
        return;
    m_applied = true;
    m_startPause = startPause;
    m_jot = jot;
    regrab();
}

void GlobalShortcuts::setRecording(bool recording)
{
    if (recording == m_recording)
        return;
    m_recording = recording;
    emit recordingChanged();
    // The statuses keep their last values during a recording; `regrab` refreshes them when it
    // ends.
    if (m_recording && m_grabber) {
        m_grabber->release(startPauseId);
        m_grabber->release(jotId);
    } else {
        regrab();
    }
}

void GlobalShortcuts::regrab()
{
    // Both are released before either is taken, so that swapping the two combinations does not
    // collide with a grab still held under the other id.
    if (m_grabber) {
        m_grabber->release(startPauseId);
        m_grabber->release(jotId);
    }
    if (m_recording)
        return; // taken again when the recording ends
    const Status startPause = take(startPauseId, m_startPause);
    const Status jot = take(jotId, m_jot);
    if (startPause != m_startPauseStatus || jot != m_jotStatus) {
        m_startPauseStatus = startPause;
        m_jotStatus = jot;
        emit statusChanged();
    }
}

GlobalShortcuts::Status GlobalShortcuts::take(int id, const QString &text)
{
    // Tested before the grabber, so an empty shortcut reports `Off` even where none can be taken.
    if (text.isEmpty())
        return Off;
    if (!m_grabber)
        return Unavailable;
    const std::optional<QKeyCombination> combination = combinationOf(text);
    if (!combination) {
        qCWarning(lcTray) << "a global shortcut is no key combination:" << text.left(64);
        return Unsupported;
    }
    switch (m_grabber->grab(id, *combination)) {
    case ShortcutGrabber::Outcome::grabbed:
        return Active;
    case ShortcutGrabber::Outcome::inUse:
        qCInfo(lcTray) << "a global shortcut is held by another program:" << text;
        return InUse;
    case ShortcutGrabber::Outcome::unsupportedKey:
        return Unsupported;
    case ShortcutGrabber::Outcome::failed:
        break;
    }
    return Unavailable;
}

QString GlobalShortcuts::combinationText(int key, int modifiers)
{
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown:
    case 0:
        return {};
    default:
        break;
    }
    // Drops other flags, such as the keypad's, from the stored text.
    const auto mods = Qt::KeyboardModifiers(modifiers)
                      & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    // Shift alone is not enough: Shift+A gives empty text, Ctrl+Shift+A gives "Ctrl+Shift+A".
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {};
    return QKeySequence(QKeyCombination(mods, Qt::Key(key))).toString(QKeySequence::PortableText);
}

QString GlobalShortcuts::displayText(const QString &portable)
{
    if (portable.isEmpty())
        return {};
    return QKeySequence::fromString(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}
