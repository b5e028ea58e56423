#pragma once

// Helpers shared by the sound tests: a PowerShell literal reader, and stand-in player programs
// that record how they were started.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include "../../sound/PowerShellEncoding.h"

#include <optional>

namespace SoundTestSupport {

struct Literal
{
    QString value;
    qsizetype length = 0; // characters taken from the text, both quotes included
};

// Reads a PowerShell single-quoted string literal at the start of `text`, by PowerShell's rules:
// any of ' U+2018 U+2019 U+201A U+201B opens and closes it, and two of them in a row stand for
// the second one; nothing inside expands.
inline std::optional<Literal> parseSingleQuotedLiteral(const QString &text)
{
    const auto isQuote = [](QChar c) { return c == u'\'' || (c.unicode() >= 0x2018 && c.unicode() <= 0x201B); };
    if (text.isEmpty() || !isQuote(text[0]))
        return std::nullopt;
    Literal literal;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!isQuote(text[i])) {
            literal.value += text[i];
            continue;
        }
        if (i + 1 < text.size() && isQuote(text[i + 1])) {
            literal.value += text[i + 1];
            ++i;
            continue;
        }
        literal.length = i + 1;
        return literal;
    }
    return std::nullopt;
}

// Quotes `text` for a POSIX shell script.
inline QString shellQuoted(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    return u'\'' + out + u'\'';
}

// A stand-in player at <dir>/<name>. Each run writes its arguments, NUL-separated, to
// <logDir>/<pid>.args (complete once the file appears), then runs `then`, a shell command that
// may use "$out" (<logDir>/<pid>) and keeps the same process when it starts with exec.
inline QString writeStandIn(const QString &dir, const QString &name, const QString &logDir,
                            const QString &then = QStringLiteral("exec sleep 60"))
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "out=%1/$$\n"
                                          "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\"\n"
                                          "mv \"$out.part\" \"$out.args\"\n"
                                          "%2\n")
                               .arg(shellQuoted(logDir), then);
    file.write(script.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

struct Invocation
{
    qint64 pid = 0;
    QStringList arguments;
    QString base; // <logDir>/<pid>, for files the stand-in wrote beside the arguments
};

// The script a PowerShell player run was given: the argument after "-EncodedCommand", decoded.
// Empty when the run was not started as "-NoProfile -WindowStyle Hidden -EncodedCommand <script>".
inline QString powerShellScriptOf(const Invocation &run)
{
    if (run.arguments.size() != 5
        || run.arguments.mid(0, 4) != QStringList{"-NoProfile", "-WindowStyle", "Hidden", "-EncodedCommand"})
        return {};
    const std::optional<std::u16string> script = powershell::decodeCommand(run.arguments[4].toStdString());
    return script ? QString::fromStdU16String(*script) : QString();
}

// The runs of stand-ins logging to one folder, in the order they are first seen.
class InvocationLog
{
public:
    explicit InvocationLog(QString dir)
        : m_dir(std::move(dir))
    {
    }

    // Runs that have written their arguments and were not returned before.
    QList<Invocation> takeNew()
    {
        QList<Invocation> found;
        const QStringList files = QDir(m_dir).entryList({QStringLiteral("*.args")}, QDir::Files);
        for (const QString &name : files) {
            if (m_seen.contains(name))
                continue;
            m_seen.insert(name);
            QFile file(QDir(m_dir).filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            Invocation run;
            run.pid = QFileInfo(name).baseName().toLongLong();
            run.base = QDir(m_dir).filePath(QFileInfo(name).baseName());
            const QList<QByteArray> parts = file.readAll().split('\0');
            for (qsizetype i = 0; i + 1 < parts.size(); ++i) // the last part follows the final NUL
                run.arguments << QString::fromUtf8(parts[i]);
            found << run;
        }
        return found;
    }

    // Waits until at least one new run has written its arguments; empty after `timeoutMs`.
    QList<Invocation> waitForNew(int timeoutMs = 10000)
    {
        QList<Invocation> runs;
        (void)QTest::qWaitFor([&] { return !(runs += takeNew()).isEmpty(); }, timeoutMs);
        return runs;
    }

private:
    QString m_dir;
    QSet<QString> m_seen;
};

// True once the process has ended and been reaped.
inline bool processGone(qint64 pid)
{
    return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace SoundTestSupport
