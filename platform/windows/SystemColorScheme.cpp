#include "SystemColorScheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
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

bool paletteIsDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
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

SystemColorScheme::SystemColorScheme(QObject *parent)
    : QObject(parent)
    , m_dark(readAppsDark(paletteIsDark()))
{
    watch();
}

SystemColorScheme::~SystemColorScheme()
{
    delete m_watcher;
}

void SystemColorScheme::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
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
