#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The support mailbox, a value of the build.
[[nodiscard]] QString supportEmailAddress();

// What a support mail names about the running program: its version, the system's name ("Windows" or "Linux")
// and the system's version line.
struct SupportMailFacts
{
    QString version;
    QString systemName;
    QString osVersion;
};

// The subject's tag: "[Focus · Windows]" ("[Focus · Linux]" on Linux).
[[nodiscard]] QString subjectTag(const QString &systemName);
// The mail's body: the log text (after two line feeds), when there is one, then the footer that names the build.
[[nodiscard]] QString supportMailBody(const SupportMailFacts &facts, const std::optional<QString> &logText);

// Mail programs and the system drop a mail link longer than about 2,000 characters without a word.
inline constexpr qsizetype maxMailLinkLength = 2000;

struct SupportMail
{
    QUrl link;          // mailto:<support>?subject=...&body=..., percent-encoded
    bool shortened = false; // the log did not fit whole: only its newest whole entries are in the body
};

// A mail link to support whose whole encoded form stays within `maxLength` characters. The log text goes in
// whole when it fits; otherwise as many of its newest whole entries as fit, after "(older entries trimmed)"
// and an empty line; when not even one fits, the body has the footer only.
[[nodiscard]] SupportMail composeSupportMail(const SupportMailFacts &facts, const QString &subjectLabel,
                                             const std::optional<QString> &logText,
                                             qsizetype maxLength = maxMailLinkLength);
