#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

// The desktop portal's settings (org.freedesktop.portal.Settings on the session bus): a few keys read once,
// asynchronously, and followed as they change.
struct PortalKey
{
    QString ns;
    QString key;
};
// Each value of a key, read or changed, with the portal's variant wrapping taken off.
using PortalValue = std::function<void(const PortalKey &key, const QVariant &value)>;

// Reads `keys` and follows their changes for as long as `owner` lives; false without a session bus.
bool watchPortalSettings(QObject *owner, const QList<PortalKey> &keys, PortalValue onValue);
