// The hidden window that hears lock, unlock, sleep and resume, under Wine: the messages Windows would send
// are posted to it and go through the thread's message loop, as in the program. (Wine's
// WTSRegisterSessionNotification is a stub, so the window is fed the session messages by hand.)

#include "AwayWindow.h"
#include "TestHarness.h"

#include <windows.h>
#include <wtsapi32.h>

#include <string>
#include <vector>

namespace {

// Runs the thread's message loop until no message waits.
void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct Heard
{
    std::vector<std::string> events;
    win32::AwayEvents outlets()
    {
        return {.lockChanged = [this](bool locked) { events.push_back(locked ? "locked" : "unlocked"); },
                .suspending = [this] { events.push_back("suspending"); },
                .resumed = [this] { events.push_back("resumed"); }};
    }
};

} // namespace

TEST(session_changes_are_heard_as_lock_and_unlock)
{
    Heard heard;
    win32::AwayWindow away(heard.outlets());
    REQUIRE(away.window() != nullptr);
    CHECK(IsWindowVisible(away.window()) == FALSE);
    PostMessageW(away.window(), WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
    // Other session changes (a remote connection, a logon) say nothing about being away.
    PostMessageW(away.window(), WM_WTSSESSION_CHANGE, WTS_REMOTE_CONNECT, 0);
    PostMessageW(away.window(), WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
    pumpMessages();
    CHECK((heard.events == std::vector<std::string>{"locked", "unlocked"}));
}

TEST(power_broadcasts_are_heard_as_one_suspend_and_one_resume)
{
    Heard heard;
    win32::AwayWindow away(heard.outlets());
    REQUIRE(away.window() != nullptr);
    // A resume with no suspend before it (the program started during one) is not a sleep it saw.
    PostMessageW(away.window(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    PostMessageW(away.window(), WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    // Windows sends both resume messages after a sleep the user woke the machine from.
    PostMessageW(away.window(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    PostMessageW(away.window(), WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    PostMessageW(away.window(), WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0);
    pumpMessages();
    CHECK((heard.events == std::vector<std::string>{"suspending", "resumed"}));
}

TEST(two_windows_live_side_by_side_and_a_gone_one_hears_nothing)
{
    Heard first;
    Heard second;
    HWND firstWindow = nullptr;
    {
        win32::AwayWindow a(first.outlets());
        win32::AwayWindow b(second.outlets());
        REQUIRE(a.window() != nullptr);
        REQUIRE(b.window() != nullptr);
        firstWindow = a.window();
        PostMessageW(b.window(), WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
        pumpMessages();
    }
    CHECK(first.events.empty());
    CHECK((second.events == std::vector<std::string>{"locked"}));
    CHECK(IsWindow(firstWindow) == FALSE);
}

TEST(idle_time_is_read_and_small_after_input)
{
    // Input sent into the session counts as the user's: the time since the last input falls back.
    INPUT key[2]{};
    key[0].type = INPUT_KEYBOARD;
    key[0].ki.wVk = VK_SHIFT;
    key[1] = key[0];
    key[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, key, sizeof(INPUT));
    const std::int64_t idle = win32::AwayWindow::idleMillis();
    CHECK(idle >= 0);
    CHECK(idle < 60'000);
}

TEST_MAIN()
