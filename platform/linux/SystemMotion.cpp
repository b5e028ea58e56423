#include "SystemMotion.h"

#include "PortalSettings.h"

#include <optional>

// Two portal keys say it: the appearance's "reduced-motion" (1 reduces, 0 has no preference), where the
// portal has it, and the desktop's own "enable-animations" (false reduces). The first one read wins.
namespace {
const PortalKey reducedMotion{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("reduced-motion")};
const PortalKey enableAnimations{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")};

// Reduced or not, from a key's value; none for a value of the wrong type.
std::optional<bool> reducedFrom(const PortalKey &key, const QVariant &value)
{
    if (key.ns == reducedMotion.ns && key.key == reducedMotion.key && value.userType() == QMetaType::UInt)
        return value.toUInt() == 1;
    if (key.ns == enableAnimations.ns && key.key == enableAnimations.key && value.userType() == QMetaType::Bool)
        return !value.toBool();
    return std::nullopt;
}
} // namespace

struct SystemMotion::Watcher
{
    // Which key decides: the appearance's once it was read.
    bool appearanceKnown = false;
};

SystemMotion::~SystemMotion()
{
    delete m_watcher;
}

void SystemMotion::watch()
{
    m_watcher = new Watcher;
    watchPortalSettings(this, {reducedMotion, enableAnimations}, [this](const PortalKey &key, const QVariant &value) {
        const std::optional<bool> reduced = reducedFrom(key, value);
        if (!reduced)
            return;
        if (key.ns == reducedMotion.ns)
            m_watcher->appearanceKnown = true;
        else if (m_watcher->appearanceKnown)
            return;
        setReduced(*reduced);
    });
}
