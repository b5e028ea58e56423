/*
 * Provides global shortcuts on X11 by grabbing keys on the root window.
 * createSystemShortcutGrabber first decides whether the session allows this and reports why not.
 * The grabber it returns turns each combination into a keycode and modifiers, grabs it once per
 * lock state and records it in m_grabs. Key events then arrive through Qt's native event filter,
 * are matched against that map and lead to the triggered callback.
 */
#include "ShortcutGrabber.h"

#include "TrayLog.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace {

// The Lock (Caps Lock) and Mod2 (Num Lock) states in which a combination is grabbed too, so that it works
// whatever those locks say.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// The bits x11ModifiersOf can give, 0x4d together. Ctrl+Alt with Num Lock on arrives as 0x1c, and
// the mask leaves 0x0c, the value stored in the grab.
constexpr uint16_t relevantMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// The X error for a combination that another client has already grabbed.
constexpr uint8_t badAccess = 10;

// Passive key grabs on the root window of the program's X connection.
class X11ShortcutGrabber final : public ShortcutGrabber, public QAbstractNativeEventFilter
{
public:
    X11ShortcutGrabber(xcb_connection_t *connection, xcb_window_t root) : m_connection(connection), m_root(root)
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~X11ShortcutGrabber() override
    {
        // Goes through qGuiApp, so the grabber must be destroyed while the application object
        // still exists.
        qGuiApp->removeNativeEventFilter(this);
        // release erases the entry, which would invalidate the iterator of an ordinary loop, so
        // the first one is taken until none is left.
        while (!m_grabs.empty())
            release(m_grabs.begin()->first);
    }

    Outcome grab(int id, QKeyCombination combination) override
    {
        // An id holds one combination at most. The old one is given up first and does not come
        // back if the new one fails.
        release(id);
        const unsigned keysym = x11KeysymOf(combination.key());
        // X keycodes start at 8, so 0 is free to mean that no key was found, be it for an unknown
        // key, one missing from the keyboard or an unreadable mapping.
        const xcb_keycode_t keycode = keysym ? keycodeOf(keysym) : 0;
        if (!keycode)
            return Outcome::unsupportedKey;
        const auto modifiers = uint16_t(x11ModifiersOf(combination.keyboardModifiers()));
        // All four requests are sent before the first check waits, so the server works on them
        // together and not one round trip at a time.
        std::vector<xcb_void_cookie_t> cookies;
        for (uint16_t lock : lockVariants)
            cookies.push_back(xcb_grab_key_checked(m_connection, 1, m_root, modifiers | lock, keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        Outcome outcome = Outcome::grabbed;
        // The loop goes on after a failure, because each error has to be fetched and freed. The
        // first one decides the outcome.
        for (const xcb_void_cookie_t &cookie : cookies) {
            if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
                if (outcome == Outcome::grabbed)
                    outcome = error->error_code == badAccess ? Outcome::inUse : Outcome::failed;
                // A combination in use is an expected answer that the caller gets as inUse, so
                // only other errors are logged.
                if (error->error_code != badAccess)
                    qCWarning(lcTray) << "grabbing a global shortcut failed: X error" << error->error_code;
                std::free(error);
            }
        }
        if (outcome != Outcome::grabbed) {
            // Undo the variants that were granted: only a combination held whole counts.
            for (uint16_t lock : lockVariants)
                xcb_ungrab_key(m_connection, keycode, m_root, modifiers | lock);
            xcb_flush(m_connection);
            return outcome;
        }
        // Stored without lock bits; release adds them again and the event filter masks them out.
        m_grabs[id] = {keycode, modifiers};
        return outcome;
    }

    void release(int id) override
    {
        const auto it = m_grabs.find(id);
        if (it == m_grabs.end())
            return;
        // Uses the keycode stored at the time of the grab, since the keyboard mapping may have
        // changed and a new lookup could name another key.
        for (uint16_t lock : lockVariants)
            xcb_ungrab_key(m_connection, it->second.keycode, m_root, it->second.modifiers | lock);
        // xcb only queues the requests; without the flush the keys could stay grabbed until
        // something else is sent.
        xcb_flush(m_connection);
        m_grabs.erase(it);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<xcb_generic_event_t *>(message);
        // The top bit only marks an event made with SendEvent; the remaining bits are the type.
        const uint8_t type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        // Press and release events have the same layout, so one cast serves both.
        const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
        if (key->event != m_root)
            return false;
        for (const auto &[id, grab] : m_grabs) {
            if (grab.keycode == key->detail && grab.modifiers == (key->state & relevantMask)) {
                // Only the press triggers. The release of a grabbed key is swallowed as well, so
                // Qt does not see half a keystroke.
                if (type == XCB_KEY_PRESS && triggered)
                    triggered(id);
                return true;
            }
        }
        return false;
    }

private:
    struct Grab
    {
        xcb_keycode_t keycode;
        uint16_t modifiers;
    };

    // Finds the key that types a keysym by reading the whole mapping from the server, waiting for
    // the reply. It runs once for each grab, so it follows the layout in force at that time.
    xcb_keycode_t keycodeOf(unsigned keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const xcb_keycode_t first = setup->min_keycode;
        // Keycodes run from 8 to 255 at most, so the count is 248 or less and fits the uint8_t of
        // the request.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, first, uint8_t(count)), nullptr);
        if (!reply) {
            qCWarning(lcTray) << "reading the keyboard mapping failed";
            return 0;
        }
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perCode = reply->keysyms_per_keycode;
        const int total = xcb_get_keyboard_mapping_keysyms_length(reply);
        xcb_keycode_t found = 0;
        // The first column (unshifted) first, so that a key typing the symbol without Shift wins.
        for (int column = 0; column < perCode && !found; ++column) {
            for (int code = 0; code < count && !found; ++code) {
                // The table holds perCode keysyms for each keycode in turn. With 7 per code and a
                // first keycode of 8, index 210 is code 30 in column 0, so keycode 38.
                const int index = code * perCode + column;
                if (index < total && syms[index] == keysym)
                    found = xcb_keycode_t(first + code);
            }
        }
        // The keysyms lie inside the reply, so it is freed only after the search.
        std::free(reply);
        return found;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::map<int, Grab> m_grabs;
};

} // namespace

// Returns null when shortcuts cannot be grabbed, with the reason in support, which may itself be
// null. The checks run from the platform's name to the X connection, as each later one relies on
// the one before.
std::unique_ptr<ShortcutGrabber> createSystemShortcutGrabber(ShortcutSupport *support)
{
    const auto set = [support](ShortcutSupport value) {
        if (support)
            *support = value;
    };
    if (QGuiApplication::platformName() == u"wayland" || QGuiApplication::platformName().startsWith(u"wayland")) {
        set(ShortcutSupport::wayland);
        return nullptr;
    }
    // The interface is null when Qt does not run on X11, so this also covers platforms such as
    // offscreen.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        // XWayland: the X server sees only keys typed into X windows.
        set(qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? ShortcutSupport::wayland : ShortcutSupport::unsupported);
        return nullptr;
    }
    // An X connection inside a Wayland session is XWayland, where grabs would work only part of
    // the time, so it is reported as wayland.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        set(ShortcutSupport::wayland);
        return nullptr;
    }
    xcb_connection_t *connection = x11->connection();
    // Takes the first screen's root; grabs are made on that one only.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) {
        set(ShortcutSupport::unsupported);
        return nullptr;
    }
    set(ShortcutSupport::available);
    // The connection stays Qt's: the grabber uses it but never closes it.
    return std::make_unique<X11ShortcutGrabber>(connection, screen->root);
}
