/*
 * Ties global shortcuts to the Windows message loop: grabbing an id registers a hot key and
 * records the id, and the native event filter turns a WM_HOTKEY for a recorded id into a call of
 * `triggered`. Hot keys belong to the thread that registers them, so grabbing, releasing and
 * destruction must happen on the same thread. The application object must exist before a grabber
 * is made.
 */
#include "ShortcutGrabber.h"

#include "HotKeyCore.h"
#include "TrayLog.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <set>

#include <windows.h>

namespace {

// The thread's hot keys; WM_HOTKEY arrives as a thread message in the event dispatcher.
class WindowsShortcutGrabber final : public ShortcutGrabber, public QAbstractNativeEventFilter
{
public:
    WindowsShortcutGrabber() { qGuiApp->installNativeEventFilter(this); }
    ~WindowsShortcutGrabber() override
    {
        qGuiApp->removeNativeEventFilter(this);
        for (int id : m_ids)
            hotkeys::unregisterHotKey(id);
    }

    Outcome grab(int id, QKeyCombination combination) override
    {
        // The old combination goes first, so after any failure below the id holds nothing.
        release(id);
        const WindowsHotKey key = windowsHotKeyOf(combination);
        if (!key.virtualKey)
            return Outcome::unsupportedKey;
        unsigned long error = 0;
        switch (hotkeys::registerHotKey(id, key.modifiers, key.virtualKey, &error)) {
        case hotkeys::Outcome::registered:
            // Recorded only on success, so m_ids lists just the hot keys to be unregistered.
            m_ids.insert(id);
            return Outcome::grabbed;
        case hotkeys::Outcome::inUse:
            return Outcome::inUse;
        case hotkeys::Outcome::failed:
            break;
        }
        qCWarning(lcTray) << "registering a global shortcut failed: error" << error;
        return Outcome::failed;
    }

    void release(int id) override
    {
        if (m_ids.erase(id))
            hotkeys::unregisterHotKey(id);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_dispatcher_MSG" && eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        // Hot keys registered elsewhere on this thread pass through to their own handlers.
        if (msg->message != WM_HOTKEY || !m_ids.contains(int(msg->wParam)))
            return false;
        if (triggered)
            triggered(int(msg->wParam));
        // Consumed even without a callback: Qt handles the message no further.
        return true;
    }

private:
    std::set<int> m_ids;
};

} // namespace

std::unique_ptr<ShortcutGrabber> createSystemShortcutGrabber(ShortcutSupport *support)
{
    if (support)
        *support = ShortcutSupport::available;
    return std::make_unique<WindowsShortcutGrabber>();
}
