/*
 * Takes key presses at the window, before the focused item gets them, and turns some into the
 * program's actions. `eventFilter` passes each press of the watched window to `handle`; `classify`
 * names an action from the event's data alone, and `handle` then weighs it against the focused
 * item and the two page flags. A true result swallows the press; false lets it go on to the
 * focused control. Nothing is seen until `setWindow` has been given a window.
 */
#include "ShortcutKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace {

// The physical keys, by their PC scan code (the same number as the Linux input code).
struct PhysicalKey
{
    quint32 code;
    int key;
};
constexpr PhysicalKey physicalKeys[] = {
    {2, Qt::Key_1}, {3, Qt::Key_2}, {4, Qt::Key_3}, {19, Qt::Key_R},
    {31, Qt::Key_S}, {33, Qt::Key_F}, {36, Qt::Key_J}, {57, Qt::Key_Space},
};

bool isLatin(int key)
{
    return key == Qt::Key_Space || (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

// The Latin key the press types, or the physical key's when the layout types something else there.
int latinKey(int key, quint32 nativeScanCode, ShortcutKeys::ScanCodes scanCodes)
{
    // The typed letter wins over the position, so on a layout that moves S, the key that types S
    // skips.
    if (isLatin(key))
        return key;
    // Zero means the event carries no physical key, as with presses the program makes itself;
    // taking 8 from it would wrap round.
    if (scanCodes == ShortcutKeys::ScanCodes::none || nativeScanCode == 0)
        return Qt::Key_unknown;
    // The French "&" key arrives on X11 as 10, and 10 - 8 = 2 finds Key_1 in the table. On Windows
    // it is already 2.
    const quint32 code = scanCodes == ShortcutKeys::ScanCodes::pcPlus8 ? nativeScanCode - 8 : nativeScanCode;
    for (const PhysicalKey &physical : physicalKeys) {
        if (physical.code == code)
            return physical.key;
    }
    return Qt::Key_unknown;
}

} // namespace

ShortcutKeys::ScanCodes ShortcutKeys::platformScanCodes()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows"))
        return ScanCodes::pc;
    // The prefix test also takes in variants such as "wayland-egl". On any other platform a key
    // counts only by the letter or digit it types.
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return ScanCodes::pcPlus8;
    return ScanCodes::none;
}

ShortcutKeys::Key ShortcutKeys::classify(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                         const QString &text, ScanCodes scanCodes)
{
    // Shift and the keypad flag are left out, so Shift+S still skips, and "?" or a French digit
    // typed with Shift is not turned away.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int latin = latinKey(key, nativeScanCode, scanCodes);
    if (held == Qt::ControlModifier) {
        // Ctrl+1 to Ctrl+3 give the page indexes 0 to 2. Other Ctrl combinations stay without an
        // action, so that a text field still gets its copy and paste keys.
        if (latin >= Qt::Key_1 && latin <= Qt::Key_3)
            return {Action::page, latin - Qt::Key_1};
        return {};
    }
    if (held != Qt::NoModifier)
        return {};
    // "?" wherever the layout puts it, the Arabic question mark included.
    if (key == Qt::Key_Question || text == QLatin1String("?") || text == QStringLiteral("\u061F"))
        return {Action::help};
    // Enter and Escape are matched on `key`, because `latinKey` knows only letters, digits and
    // Space.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {Action::confirm};
    case Qt::Key_Escape:
        return {Action::cancel};
    default:
        break;
    }
    switch (latin) {
    case Qt::Key_Space:
        return {Action::toggleTimer};
    case Qt::Key_S:
        return {Action::skip};
    case Qt::Key_R:
        return {Action::reset};
    case Qt::Key_F:
        return {Action::finish};
    case Qt::Key_J:
        return {Action::jot};
    case Qt::Key_1:
        return {Action::pomodoro};
    case Qt::Key_2:
        return {Action::openSession};
    default:
        return {};
    }
}

ShortcutKeys::ShortcutKeys(QObject *parent)
    : QObject(parent)
{
}

ShortcutKeys::~ShortcutKeys()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void ShortcutKeys::setWindow(QQuickWindow *window)
{
    // Setting the same window again changes nothing and sends no signal.
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    emit windowChanged();
}

bool ShortcutKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses are taken; the release of a swallowed press still travels on to the focused
    // control.
    if (event->type() == QEvent::KeyPress && watched == m_window.data())
        return handle(static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool ShortcutKeys::handle(QKeyEvent *event)
{
    const Key key = classify(event->key(), event->modifiers(), event->nativeScanCode(), event->text(),
                             platformScanCodes());
    if (key.action == Action::none)
        return false;
    auto *quickWindow = qobject_cast<QQuickWindow *>(m_window.data());
    if (!quickWindow)
        return false;
    QQuickItem *focus = quickWindow->activeFocusItem();
    const bool typing = isTyping(focus);
    const bool inDialog = isInDialog(focus);

    // Tested ahead of `typing`, so the page can be changed from inside a text field, though not
    // from a dialog. A repeated press is swallowed without choosing the page again.
    if (key.action == Action::page) {
        if (inDialog)
            return false;
        if (!event->isAutoRepeat())
            emit pageChosen(key.pageIndex);
        return true;
    }
    // In a dialog, Enter presses the focused button too; the dialog's other keys stay its own.
    if (key.action == Action::confirm && inDialog && isButton(focus)) {
        if (!event->isAutoRepeat())
            pressWithSpace(focus);
        return true;
    }
    // From here on plain keys are handled: a letter, Enter or Escape must reach the text field or
    // dialog that has the focus.
    if (typing || inDialog)
        return false;

    switch (key.action) {
    case Action::help:
        emit helpRequested();
        return true;
    case Action::confirm:
        // Enter presses the focused button, as Space does where Space is not the timer's; on the end-of-phase
        // page (where Start has the focus as it appears) it starts the next phase when no button has it.
        if (m_phaseEndKeys && !isButton(focus)) {
            if (!event->isAutoRepeat())
                emit confirm();
            return true;
        }
        if (isButton(focus)) {
            if (!event->isAutoRepeat())
                pressWithSpace(focus);
            return true;
        }
        return false;
    case Action::cancel:
        // Away from the end-of-phase page, Escape is passed on to the focused control.
        if (!m_phaseEndKeys)
            return false;
        emit cancel();
        return true;
    default:
        break;
    }

    // Without the timer page, Space goes on to the focused button and clicks it in the usual way.
    // Help, Enter and Escape have been dealt with above and do not depend on this flag.
    if (!m_timerKeys)
        return false;
    // A held key does its work once.
    if (event->isAutoRepeat())
        return true;
    switch (key.action) {
    case Action::toggleTimer:
        emit toggleTimer();
        break;
    case Action::skip:
        emit skip();
        break;
    case Action::reset:
        emit reset();
        break;
    case Action::finish:
        emit finish();
        break;
    case Action::jot:
        emit jotThought();
        break;
    case Action::pomodoro:
        emit modeChosen(false);
        break;
    case Action::openSession:
        emit modeChosen(true);
        break;
    default:
        return false;
    }
    return true;
}

bool ShortcutKeys::isTyping(QQuickItem *item)
{
    // The types are matched by class name because Qt keeps these classes private; controls derived
    // from them, such as TextField and TextArea, match too. A read-only text does not count as
    // typing, so the timer keys work while it has the focus.
    if (!item || !(item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
        return false;
    return !item->property("readOnly").toBool();
}

bool ShortcutKeys::isInDialog(QQuickItem *item)
{
    // Walks up from the item itself to the root. Qt Quick Controls puts the content of every popup
    // in such an item, so an open menu that holds the focus counts as a dialog too. With no
    // focused item the loop does not run and the answer is false.
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

void ShortcutKeys::pressWithSpace(QQuickItem *button)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Sent to the button itself and not to the window, so this filter does not see the Space and
    // take it for the timer's key. `sendEvent` delivers before it returns, which lets both events
    // live on the stack.
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

bool ShortcutKeys::isButton(QQuickItem *item)
{
    return item && item->inherits("QQuickAbstractButton");
}
