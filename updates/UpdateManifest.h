#pragma once

#include "ReleaseInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The rules for reading the published manifest and comparing versions. Pure functions of their input.

// The numbers of a version text: the part before the first "+", trimmed, split at every "."; a piece that is
// not a decimal integer (digits only, no sign) counts as 0; at least three numbers.
[[nodiscard]] QList<qint64> versionNumbers(const QString &version);
// Whether `candidate` is newer than `current` by their first three numbers (a fourth is never compared).
[[nodiscard]] bool isNewerVersion(const QString &candidate, const QString &current);
// Whether the text parses as a URL with the scheme https (any case) and a host that is not empty.
[[nodiscard]] bool isSecureUrl(const QString &text);
// The installer's file name for a version: "OrliskFocus_Setup_v" + the version with every character but ASCII
// letters, digits, ".", "-" and "_" replaced by "_" + ".exe".
[[nodiscard]] QString installerFileName(const QString &version);

// Reads a manifest body: the release it names when that is newer than `currentVersion`; none when it names
// nothing newer, and for every fault (not JSON, not the expected objects, a member of the wrong type).
// `appPageUrl` is the release page when the manifest gives none.
[[nodiscard]] std::optional<ReleaseInfo> releaseFromManifest(const QByteArray &body, const QString &currentVersion,
                                                             const QString &appPageUrl);
