#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// What a check found: a published version newer than the running one, where its page is and, when the
// manifest names one, its installer. An immutable value, replaced whole.
struct ReleaseInfo
{
    QString version;                  // "latest", trimmed
    QString pageUrl;                  // the release's page; the app page of the site when the manifest has none
    std::optional<QString> setupUrl;  // the installer's address
    std::optional<qint64> size;       // the installer's exact size in bytes
    std::optional<QString> sha256;    // the installer's SHA-256 digest in hexadecimal, either case

    // The installer can be downloaded and checked in-app: it has an address and a digest of 64 hex digits.
    [[nodiscard]] bool hasVerifiableInstaller() const;

    friend bool operator==(const ReleaseInfo &, const ReleaseInfo &) = default;
};
Q_DECLARE_METATYPE(ReleaseInfo)
