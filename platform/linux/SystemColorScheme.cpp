#include "SystemColorScheme.h"

#include "PortalSettings.h"

// The desktop portal's "color-scheme": 1 prefers dark, 2 prefers light, 0 has no preference.
namespace {
const PortalKey colorScheme{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")};
} // namespace

struct SystemColorScheme::Watcher
{
};

bool SystemColorScheme::initialDark()
{
    // The portal answers asynchronously (see watch()); until then the palette decides.
    return paletteIsDark();
}

SystemColorScheme::~SystemColorScheme() = default;

void SystemColorScheme::watch()
{
    watchPortalSettings(this, {colorScheme}, [this](const PortalKey &, const QVariant &value) {
        const uint scheme = value.toUInt();
        if (scheme == 1 || scheme == 2)
            setDark(scheme == 1);
        else
            setDark(paletteIsDark());
    });
}
