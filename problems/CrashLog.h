#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

// The plain-text record of problems nobody caught, "crashes.log" in the application-support folder, kept so
// that the user can send the recent entries to us by mail. Entries are UTF-8 text, oldest first:
//
//   ────────────────────────────────────────────────────────  (56 × U+2500)
//   when    : 2026-05-04T09:15:02.123456
//   version : 1.0.0
//   windows : Windows 11 Version 23H2, build 10.0.22631     ("linux   : " on Linux)
//   while   : what was being done                             (only with a context)
//   error   : the error's text
//   the stack trace, or (no stack trace)
//   (an empty line)
//
// The file stays near 64 KiB: an append that leaves it larger cuts it to its last 65,536 characters, starting
// at an entry. Nothing here ever throws or reports: a failure drops what it was doing (and logs one line).
// Entries recorded before the file is known, or while it cannot be written, are kept in memory and written
// first when it can be. Entries name no user: the home folder is written "~", and the login name "<user>" (only
// the fatal handler's entries keep whole paths, as it cannot rewrite what it copies; the problem report takes
// them out). Thread-safe: Qt's message handler may call `record` from any thread.
class CrashLog
{
public:
    // What every entry says about the program and the system it runs on.
    struct Identity
    {
        QString version;   // appVersion
        QString osLabel;   // "windows" or "linux": the label of the system line
        QString osVersion; // osVersionText
    };
    // The local time of recording, to the microsecond: the date-time (to the millisecond) and the microseconds
    // within its millisecond (0..999).
    struct Stamp
    {
        QDateTime local;
        int micros = 0;
    };
    using Now = std::function<Stamp()>;
    // What names the user in a path: the home folder (Windows: the profile folder, %USERPROFILE%) and the
    // login name. Either may be empty.
    struct User
    {
        QString home;
        QString login;
    };

    static constexpr qint64 maxLogChars = 65536;
    static constexpr qint64 maxLogBytes = 65536;

    // `now` defaults to the system clock, `user` to the user running the program.
    explicit CrashLog(Identity identity, Now now = {}, User user = currentUser());

    [[nodiscard]] const Identity &identity() const { return m_identity; }
    [[nodiscard]] const User &user() const { return m_user; }

    // Formats one entry and appends it, or keeps it pending while the file is unknown or cannot be written.
    // An empty `context` writes no "while" line; no `stackTrace` writes "(no stack trace)". The error, the
    // context and the trace are written without the user's names (see withoutUserNames).
    void record(const QString &error, const std::optional<QString> &stackTrace = std::nullopt,
                const QString &context = {}) noexcept;
    // Makes `folder` (with its parents) and takes `folder`/crashes.log as the log file, then writes the pending
    // entries, in order, as one piece, and trims the file (also when nothing was pending: the fatal handler
    // appends without trimming). False when the folder cannot be made; entries then keep collecting.
    bool openLog(const QString &folder) noexcept;
    // The whole log; none when the file is unknown or missing, holds only white space, or cannot be read.
    [[nodiscard]] std::optional<QString> readLog() const noexcept;
    // How many entries the log holds: the occurrences of the separator; 0 without a log.
    [[nodiscard]] int countEntries() const noexcept;
    // Deletes the file; the file stays known, so the next entry starts it anew.
    void deleteLog() noexcept;

    // The log file's full path; empty until openLog has succeeded.
    [[nodiscard]] QString logPath() const;
    [[nodiscard]] QStringList pendingEntries() const;

    // The line of 56 × U+2500 that starts every entry.
    [[nodiscard]] static QString entrySeparator();
    [[nodiscard]] static QString formatEntry(const Identity &identity, const Stamp &when, const QString &error,
                                             const std::optional<QString> &stackTrace, const QString &context);
    // The "when" text: YYYY-MM-DDTHH:MM:SS.ffffff.
    [[nodiscard]] static QString formatStamp(const Stamp &when);
    // A label padded to the common width with its colon: "when    : ", "linux   : ".
    [[nodiscard]] static QString label(const QString &name);
    // Cuts a file larger than maxLogBytes whose text is longer than maxLogChars to its last maxLogChars
    // characters, from the first separator in them. A failure leaves the file as it was.
    static void trimLog(const QString &path) noexcept;
    // `text` with the folders taken out of the module paths of its stack-trace lines
    // ("/home/ana/bin/OrliskFocus(+0x1a0) [0x55d1]" becomes "OrliskFocus(+0x1a0) [0x55d1]"): a folder can
    // hold the user's login name. Other lines are left as they are.
    [[nodiscard]] static QString withoutModuleFolders(const QString &text);
    // `text` with the user's home folder written "~" where a path starts with it
    // ("/home/ana/.local/share/x" becomes "~/.local/share/x"), and the login name written "<user>" where it is
    // a whole folder or file name of a path ("/media/ana/USB" becomes "/media/<user>/USB"): "~" there would read
    // as the home folder. Either separator matches
    // either; a home in Windows form ("C:\Users\Ana") matches without regard to case. A name that only begins
    // like them ("/home/ana2", "/media/anastasia") stays.
    [[nodiscard]] static QString withoutUserNames(const QString &text, const User &user);
    // The user running the program: the home (Windows: profile) folder and the login name, from the
    // environment.
    [[nodiscard]] static User currentUser();
    [[nodiscard]] static Stamp systemNow();

private:
    bool appendLocked(const QString &text) noexcept;

    const Identity m_identity;
    const Now m_now;
    const User m_user;
    mutable std::mutex m_mutex;
    QString m_logPath;
    QStringList m_pending;
};

// At most the last 6000 characters of a log, from an entry's start; a cut log begins with
// "(older entries trimmed)" and an empty line.
[[nodiscard]] QString reportTail(const QString &text);
