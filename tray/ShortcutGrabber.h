#pragma once

#include <QKeyCombination>

#include <functional>
#include <memory>

// A system-wide key combination: the system tells the program of it whichever program has the focus.
class ShortcutGrabber
{
public:
    enum class Outcome {
        grabbed,
        inUse,          // another program holds the combination
        unsupportedKey, // the system has no key for it
        failed,
    };

    virtual ~ShortcutGrabber() = default;
    // Takes `combination` under `id` (a small positive number); a grab already held under `id` is released
    // first.
    virtual Outcome grab(int id, QKeyCombination combination) = 0;
    virtual void release(int id) = 0;

    // Called with the id of a combination when it is pressed.
    std::function<void(int id)> triggered;
};

// Why the system cannot give the program global shortcuts at all.
enum class ShortcutSupport {
    available,
    wayland,     // the desktop does not let a program take keys
    unsupported, // no display server the program knows (offscreen, say)
};

// The system's grabber for the current display server: X11 on Linux, the hot keys of Windows. Null, with
// the reason in `support`, where the system has none.
[[nodiscard]] std::unique_ptr<ShortcutGrabber> createSystemShortcutGrabber(ShortcutSupport *support);

// Windows' virtual-key code and MOD_* flags of a combination (0 for a key it has none for). Pure, so that it
// is tested everywhere.
struct WindowsHotKey
{
    unsigned modifiers = 0;
    unsigned virtualKey = 0;
};
[[nodiscard]] WindowsHotKey windowsHotKeyOf(QKeyCombination combination);
// The X11 keysym of a key (0 for a key it has none for), and the modifier mask of the combination.
[[nodiscard]] unsigned x11KeysymOf(Qt::Key key);
[[nodiscard]] unsigned x11ModifiersOf(Qt::KeyboardModifiers modifiers);
