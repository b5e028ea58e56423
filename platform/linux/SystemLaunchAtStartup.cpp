#include "SystemLaunchAtStartup.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString defaultAutostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString entryPath(const QString &folder)
{
    return folder + QStringLiteral("/orlisk-focus.desktop");
}

// The executable as the single, quoted argument of an Exec key. Inside the double quotes, '"',
// '`', '$' and '\' take a backslash; '%' is doubled, as field codes require. Then the rules for
// every string value apply on top: each backslash is written twice and line breaks and tabs as
// \n, \r and \t. So a literal backslash ends up as four backslashes, '$' as \\$.
QString execValue(const QString &path)
{
    QString quoted;
    quoted.reserve(path.size() + 8);
    quoted += QLatin1Char('"');
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');

    QString value;
    value.reserve(quoted.size() + 8);
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

} // namespace

SystemLaunchAtStartup::SystemLaunchAtStartup(QString executablePath, QString autostartFolder)
    : m_executablePath(std::move(executablePath))
    , m_autostartFolder(autostartFolder.isEmpty() ? defaultAutostartFolder()
                                                  : std::move(autostartFolder))
{
}

bool SystemLaunchAtStartup::isRunValuePresent()
{
    return QFileInfo::exists(entryPath(m_autostartFolder));
}

void SystemLaunchAtStartup::writeRunValue()
{
    if (!QDir().mkpath(m_autostartFolder))
        return;
    QSaveFile file(entryPath(m_autostartFolder));
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Orlisk Focus\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(m_executablePath));
    file.write(entry.toUtf8());
    file.commit(); // replaces the entry whole, or leaves the old one if anything failed
}

void SystemLaunchAtStartup::deleteRunValue()
{
    QFile::remove(entryPath(m_autostartFolder));
}
