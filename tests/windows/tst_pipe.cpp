// The launch pipe's server and client in one process: what a client writes reaches the
// server's handler byte for byte, one message per connection, and only one server holds a name.

#include "PipeClient.h"
#include "PipeServer.h"
#include "TestHarness.h"
#include "UserSecurity.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace {

// Collects what the server's worker hands over.
class Inbox
{
public:
    win32::PipeServer::MessageHandler handler()
    {
        return [this](std::string message) {
            std::lock_guard lock(m_mutex);
            m_messages.push_back(std::move(message));
            m_arrived.notify_all();
        };
    }

    // The next message, or nothing when none arrives within a bound far beyond any real delay
    // (it only keeps a broken build from hanging the run).
    std::optional<std::string> next()
    {
        std::unique_lock lock(m_mutex);
        if (!m_arrived.wait_for(lock, std::chrono::seconds(20), [this] { return !m_messages.empty(); }))
            return std::nullopt;
        std::string message = std::move(m_messages.front());
        m_messages.pop_front();
        return message;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::string> m_messages;
};

std::wstring uniquePipeName(const wchar_t *purpose)
{
    return L"\\\\.\\pipe\\orlisk_focus_test_" + std::wstring(purpose) + L"_"
        + std::to_wstring(GetCurrentProcessId());
}

// A JSON array of one string, padded to exactly `size` bytes.
std::string messageOfSize(std::size_t size)
{
    return "[\"" + std::string(size - 4, 'a') + "\"]";
}

} // namespace

TEST(messagesArriveWhole)
{
    const std::wstring name = uniquePipeName(L"whole");
    Inbox inbox;
    win32::PipeServer server;
    REQUIRE(server.start(name, inbox.handler()));
    const std::string messages[] = {
        "[]",                                                      // a launch without arguments
        "[\"--x\",\"caf\xc3\xa9\",\"\xd8\xa3\xd9\x88\xd8\xb1\",\"\xe4\xb8\x93\xe6\xb3\xa8\"]", // UTF-8 text
        messageOfSize(kMaxLaunchMessageBytes),                     // the largest accepted
    };
    for (const std::string &message : messages) {
        CHECK(win32::sendPipeMessage(name, message) == win32::SendResult::sent);
        const std::optional<std::string> received = inbox.next();
        REQUIRE(received.has_value());
        CHECK_DETAIL(*received == message, "size " + std::to_string(message.size()));
    }
}

TEST(anOversizedMessageIsDroppedAndServingGoesOn)
{
    const std::wstring name = uniquePipeName(L"oversized");
    Inbox inbox;
    win32::PipeServer server;
    // A small limit lets a raw client exceed it without the client's own guard stepping in.
    REQUIRE(server.start(name, inbox.handler(), 16));
    // The client cannot tell that its message was dropped: it was read, only not handed on.
    win32::sendPipeMessage(name, messageOfSize(17));
    CHECK(win32::sendPipeMessage(name, messageOfSize(16)) == win32::SendResult::sent);
    const std::optional<std::string> received = inbox.next();
    REQUIRE(received.has_value());
    CHECK(*received == messageOfSize(16));
}

TEST(theClientRefusesToSendMoreThanTheLimit)
{
    const std::wstring name = uniquePipeName(L"limit");
    Inbox inbox;
    win32::PipeServer server;
    REQUIRE(server.start(name, inbox.handler(), 2 * kMaxLaunchMessageBytes));
    CHECK(win32::sendPipeMessage(name, messageOfSize(kMaxLaunchMessageBytes + 1))
          == win32::SendResult::refused);
}

TEST(aSecondServerOfTheSameNameIsRefused)
{
    const std::wstring name = uniquePipeName(L"second");
    Inbox inbox;
    win32::PipeServer first;
    REQUIRE(first.start(name, inbox.handler()));
    win32::PipeServer second;
    CHECK(!second.start(name, inbox.handler()));
    CHECK(!second.isRunning());

    // The first goes on serving, and once it has stopped the name is free again.
    CHECK(win32::sendPipeMessage(name, "[\"still\"]") == win32::SendResult::sent);
    CHECK(inbox.next() == std::optional<std::string>("[\"still\"]"));
    first.stop();
    CHECK(second.start(name, inbox.handler()));
}

TEST(aPipeMadeBeforehandByAnotherProgramIsNotJoined)
{
    // A squatter that allows any number of instances: joining it as a second instance would
    // leave later launches talking to whichever instance the system picks.
    const std::wstring name = uniquePipeName(L"squatted");
    HANDLE squatter = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                       PIPE_UNLIMITED_INSTANCES, 0, 4096, 0, nullptr);
    REQUIRE(squatter != INVALID_HANDLE_VALUE);
    Inbox inbox;
    win32::PipeServer server;
    CHECK(!server.start(name, inbox.handler()));
    CHECK(!server.isRunning());
    CloseHandle(squatter);
}

TEST(theClientWritesNothingToAServerOfAnotherUser)
{
    const std::wstring name = uniquePipeName(L"owner");
    Inbox inbox;
    win32::PipeServer server;
    REQUIRE(server.start(name, inbox.handler()));
    // Under Wine every process runs as one user: the owner query is told the server is not ours.
    int asked = 0;
    const win32::ServerOwnerCheck someoneElse = [&](const std::wstring &pipeName, void *pipe) {
        ++asked;
        return pipeName != name || pipe == nullptr;
    };
    CHECK(win32::sendPipeMessage(name, "[\"secret\"]", 2000, someoneElse) == win32::SendResult::refused);
    CHECK(asked == 1);
    // The system's own answer: the server runs as this user.
    CHECK(win32::sendPipeMessage(name, "[\"mine\"]") == win32::SendResult::sent);
    // A refused client connected and closed without writing: the server read nothing from it.
    std::optional<std::string> received = inbox.next();
    if (received && received->empty())
        received = inbox.next();
    CHECK(received == std::optional<std::string>("[\"mine\"]"));
}

TEST(withoutAServerTheClientReportsUnavailable)
{
    CHECK(win32::sendPipeMessage(uniquePipeName(L"nobody"), "[]") == win32::SendResult::unavailable);
}

TEST(clientsAtOnceAreServedOneAfterTheOther)
{
    const std::wstring name = uniquePipeName(L"many");
    Inbox inbox;
    win32::PipeServer server;
    REQUIRE(server.start(name, inbox.handler()));
    constexpr int clients = 24;
    std::atomic<int> sent{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            const std::string message = "[\"launch " + std::to_string(i) + "\"]";
            // A client may find the single pipe instance busy for longer than one wait.
            for (int attempt = 0; attempt < 50; ++attempt) {
                const win32::SendResult result = win32::sendPipeMessage(name, message);
                if (result == win32::SendResult::sent) {
                    ++sent;
                    return;
                }
                if (result == win32::SendResult::refused)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    CHECK(sent == clients);
    std::set<std::string> received;
    for (int i = 0; i < sent; ++i) {
        const std::optional<std::string> message = inbox.next();
        REQUIRE(message.has_value());
        received.insert(*message);
    }
    CHECK(received.size() == std::size_t(clients));
    CHECK(received.count("[\"launch 0\"]") == 1);
    CHECK(received.count("[\"launch " + std::to_string(clients - 1) + "\"]") == 1);
}

TEST(thePipeIsOpenToTheCurrentUserOnly)
{
    const std::wstring name = uniquePipeName(L"acl");
    Inbox inbox;
    win32::PipeServer server;
    REQUIRE(server.start(name, inbox.handler()));
    HANDLE client = CreateFileW(name.c_str(), READ_CONTROL, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE(client != INVALID_HANDLE_VALUE);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD status = GetSecurityInfo(client, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION,
                                         nullptr, nullptr, &dacl, nullptr, &descriptor);
    CloseHandle(client);
    REQUIRE(status == ERROR_SUCCESS);
    REQUIRE(dacl != nullptr);
    CHECK(dacl->AceCount == 1);
    void *ace = nullptr;
    REQUIRE(GetAce(dacl, 0, &ace));
    auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(ace);
    CHECK(allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE);
    LPWSTR sidText = nullptr;
    REQUIRE(ConvertSidToStringSidW(reinterpret_cast<PSID>(&allowed->SidStart), &sidText));
    CHECK(std::wstring(sidText) == win32::currentUserSid());
    LocalFree(sidText);
    LocalFree(descriptor);
}

TEST_MAIN()
