#include "SystemColorScheme.h"

#include <QWinEventNotifier>

#include <windows.h>

// Windows keeps the apps' light/dark choice in the user's Personalize key as the DWORD AppsUseLightTheme
// (1 light, 0 dark). The key is watched with RegNotifyChangeKeyValue, which signals an event once per change
// and has to be armed again after each signal.
namespace {
constexpr wchar_t personalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

bool readAppsDark(bool fallback)
{
    DWORD value = 1;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, personalizeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size)
        != ERROR_SUCCESS)
        return fallback;
    return value == 0;
}
} // namespace

struct SystemColorScheme::Watcher
{
    HKEY key = nullptr;
    HANDLE event = nullptr;
    QWinEventNotifier *notifier = nullptr;

    bool arm() const
    {
        return RegNotifyChangeKeyValue(key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, event, TRUE) == ERROR_SUCCESS;
    }
    ~Watcher()
    {
        delete notifier;
        if (event)
            CloseHandle(event);
        if (key)
            RegCloseKey(key);
    }
};

bool SystemColorScheme::initialDark()
{
    return readAppsDark(paletteIsDark());
}

SystemColorScheme::~SystemColorScheme()
{
    delete m_watcher;
}

void SystemColorScheme::watch()
{
    auto *w = new Watcher;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, personalizeKey, 0, KEY_NOTIFY | KEY_READ, &w->key) != ERROR_SUCCESS
        || !(w->event = CreateEventW(nullptr, FALSE, FALSE, nullptr)) || !w->arm()) {
        delete w;
        return;
    }
    m_watcher = w;
    w->notifier = new QWinEventNotifier(w->event);
    connect(w->notifier, &QWinEventNotifier::activated, this, [this] {
        m_watcher->arm();
        setDark(readAppsDark(m_dark));
    });
}
