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

// The longest mail link (encoded) that reaches the mail program whole.
#ifdef Q_OS_WIN
// Windows: the shell and the usual mail programs take about 2,000 characters (Outlook 2,046, the shell's
// URL buffers 2,083) and drop or cut a longer link without a word.
inline constexpr qsizetype maxMailLinkLength = 2000;
#else
// Linux: the link reaches xdg-open and the mail program as one command-line argument, which may hold
// 128 KiB. This bound stays well under that and above any report (6,000 characters of log, at most nine
// encoded characters each, and the footer).
inline constexpr qsizetype maxMailLinkLength = 65536;
#endif

struct SupportMail
{
    QUrl link;          // mailto:<support>?subject=...&body=..., percent-encoded
    bool shortened = false; // the log did not fit whole: the body holds only its newest part, or none of it
};

// A mail link to support whose whole encoded form stays within `maxLength` characters. The log text goes in
// whole when it fits; otherwise as many of its newest whole entries as fit, after "(older entries trimmed)"
// and an empty line. When not even the newest entry fits whole, the first lines of it that fit, down to its
// error line at least, and "(rest of the entry cut)" (the trimmed line only if older entries are left out);
// when not even that fits, the body has the footer only.
[[nodiscard]] SupportMail composeSupportMail(const SupportMailFacts &facts, const QString &subjectLabel,
                                             const std::optional<QString> &logText,
                                             qsizetype maxLength = maxMailLinkLength);
