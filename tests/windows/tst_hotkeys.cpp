// The tray's hot keys: a combination registered by the program, refused to another thread while held (the
// system's answer for another program too), and free again once let go.
#include "TestHarness.h"

#include "HotKeyCore.h"

#include <windows.h>

#include <thread>

namespace {

constexpr unsigned ctrlAlt = MOD_CONTROL | MOD_ALT | MOD_NOREPEAT;

// Registers on a thread of its own (another holder), then lets go.
hotkeys::Outcome registerElsewhere(unsigned modifiers, unsigned key, unsigned long *error)
{
    hotkeys::Outcome outcome = hotkeys::Outcome::failed;
    std::thread other([&] {
        outcome = hotkeys::registerHotKey(7, modifiers, key, error);
        hotkeys::unregisterHotKey(7);
    });
    other.join();
    return outcome;
}

} // namespace

TEST(aHeldCombinationIsInUseForAnotherHolder)
{
    REQUIRE(hotkeys::registerHotKey(1, ctrlAlt, 'J') == hotkeys::Outcome::registered);
    unsigned long error = 0;
    CHECK(registerElsewhere(ctrlAlt, 'J', &error) == hotkeys::Outcome::inUse);
    CHECK(error == ERROR_HOTKEY_ALREADY_REGISTERED);
    // Another combination is free.
    CHECK(registerElsewhere(ctrlAlt, 'K', nullptr) == hotkeys::Outcome::registered);
    // Registering the same id again replaces it: J is free, Space is held.
    REQUIRE(hotkeys::registerHotKey(1, ctrlAlt, VK_SPACE) == hotkeys::Outcome::registered);
    CHECK(registerElsewhere(ctrlAlt, 'J', nullptr) == hotkeys::Outcome::registered);
    CHECK(registerElsewhere(ctrlAlt, VK_SPACE, nullptr) == hotkeys::Outcome::inUse);
    hotkeys::unregisterHotKey(1);
    CHECK(registerElsewhere(ctrlAlt, VK_SPACE, nullptr) == hotkeys::Outcome::registered);
}

TEST_MAIN()
