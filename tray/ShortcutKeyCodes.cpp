/*
 * Translates a shortcut from Qt's key codes to those of the two systems that grab it.
 * windowsHotKeyOf gives the modifier bits and virtual key in one value, while x11KeysymOf and
 * x11ModifiersOf are separate, because X needs the keysym looked up as a keycode before it can be
 * grabbed. The functions keep no state, and the three range checks serve both systems.
 */
#include "ShortcutGrabber.h"

namespace {

bool isLetter(int key)
{
    // Qt numbers the letters and digits as ASCII does, without gaps, which is what lets the
    // callers use the codes directly or by their distance from the first.
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}
bool isDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}
bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F24;
}

} // namespace

WindowsHotKey windowsHotKeyOf(QKeyCombination combination)
{
    // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN and MOD_NOREPEAT of WinUser.h.
    constexpr unsigned modAlt = 0x1, modControl = 0x2, modShift = 0x4, modWin = 0x8, modNoRepeat = 0x4000;
    WindowsHotKey out;
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    // The no-repeat bit goes into each hot key, so holding the keys down sends one message.
    // Ctrl+Alt+F5 gives 0x4000 | 0x1 | 0x2 = 0x4003, with virtual key 0x70 + 4 = 0x74.
    out.modifiers = modNoRepeat | (mods & Qt::AltModifier ? modAlt : 0) | (mods & Qt::ControlModifier ? modControl : 0)
                    | (mods & Qt::ShiftModifier ? modShift : 0) | (mods & Qt::MetaModifier ? modWin : 0);
    const int key = combination.key();
    if (isLetter(key) || isDigit(key))
        out.virtualKey = unsigned(key); // 'A'..'Z', '0'..'9'
    else if (isFunctionKey(key))
        out.virtualKey = 0x70 + unsigned(key - Qt::Key_F1); // VK_F1..VK_F24
    else if (key == Qt::Key_Space)
        out.virtualKey = 0x20;
    else if (key == Qt::Key_Home)
        out.virtualKey = 0x24;
    else if (key == Qt::Key_End)
        out.virtualKey = 0x23;
    else if (key == Qt::Key_Insert)
        out.virtualKey = 0x2D;
    else if (key == Qt::Key_Pause)
        out.virtualKey = 0x13;
    return out;
}

unsigned x11KeysymOf(Qt::Key key)
{
    const int k = int(key);
    if (isLetter(k))
        return unsigned('a' + (k - Qt::Key_A)); // the lower-case keysym is the key's own
    if (isDigit(k) || k == Qt::Key_Space)
        return unsigned(k);
    if (isFunctionKey(k))
        return 0xffbeu + unsigned(k - Qt::Key_F1); // XK_F1..
    switch (key) {
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Pause:
        return 0xff13;
    default:
        // 0 is no keysym; X11ShortcutGrabber::grab answers it with unsupportedKey.
        return 0;
    }
}

unsigned x11ModifiersOf(Qt::KeyboardModifiers mods)
{
    // ShiftMask, ControlMask, Mod1Mask (Alt), Mod4Mask (Super).
    return (mods & Qt::ShiftModifier ? 0x1u : 0u) | (mods & Qt::ControlModifier ? 0x4u : 0u)
           | (mods & Qt::AltModifier ? 0x8u : 0u) | (mods & Qt::MetaModifier ? 0x40u : 0u);
}
