/*
 * Turns the bytes of a published manifest into a release to offer, or into nothing.
 * releaseFromManifest parses the JSON, compares the named version with the running one through
 * isNewerVersion, and only then reads the page and the installer's members. A member of the wrong
 * type is raised as a Fault and caught inside the same function, so the caller gets an empty
 * result and the log gets the reason. No state is kept between calls.
 */
#include "UpdateManifest.h"

#include "UpdatesLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

#include <cmath>

// Checks form only: a URL that is not empty and a digest of exactly 64 hex digits in either case,
// the text form of the 32 bytes of a SHA-256.
bool ReleaseInfo::hasVerifiableInstaller() const
{
    if (!setupUrl || setupUrl->isEmpty() || !sha256 || sha256->size() != 64)
        return false;
    for (QChar c : *sha256) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

namespace {

// A piece of a version: its value when it is digits only and fits, else 0.
qint64 versionPiece(QStringView piece)
{
    if (piece.isEmpty())
        return 0;
    // Signs and spaces are refused here because toLongLong would accept them: "-5" counts as 0, as
    // does a run of digits that overflows 64 bits.
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok);
    return ok ? value : 0;
}

// A JSON number that is a whole number of bytes a file can have (0 up to 2^53, where doubles stay exact).
std::optional<qint64> byteCount(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    constexpr double limit = 9007199254740992.0; // 2^53
    // Range and wholeness are settled before the cast, which is undefined for a double outside
    // qint64. 1.5 and -1 give none, 0 passes.
    if (!std::isfinite(number) || number < 0 || number > limit || std::floor(number) != number)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// Carries no data: thrown by optionalText and for a bad size, caught in releaseFromManifest.
struct Fault
{
};

// An optional text member: none when absent, the text when a string; anything else (null too) is a fault.
std::optional<QString> optionalText(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        throw Fault{};
    return value.toString();
}

} // namespace

// "1.10.2+7" gives 1, 10, 2; "2.1" gives 2, 1, 0; "1.4.2-rc" gives 1, 4, 0, since its last piece
// is not all digits.
QList<qint64> versionNumbers(const QString &version)
{
    const qsizetype plus = version.indexOf(u'+');
    const QStringView head = QStringView(version).left(plus < 0 ? version.size() : plus).trimmed();
    QList<qint64> numbers;
    for (QStringView piece : head.split(u'.'))
        numbers.append(versionPiece(piece));
    while (numbers.size() < 3)
        numbers.append(0);
    return numbers;
}

bool isNewerVersion(const QString &candidate, const QString &current)
{
    const QList<qint64> a = versionNumbers(candidate);
    const QList<qint64> b = versionNumbers(current);
    // The first differing number decides, so 1.10.0 is newer than 1.9.5. Indexing up to 2 relies
    // on versionNumbers padding to three.
    for (int i = 0; i < 3; ++i) {
        if (a[i] != b[i])
            return a[i] > b[i];
    }
    return false;
}

bool isSecureUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty();
}

QString installerFileName(const QString &version)
{
    QString safe = version;
    for (QChar &c : safe) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'.' || c == u'-' || c == u'_';
        // Slashes and backslashes become "_" too, so a version cannot add a folder to the path.
        // "1.2.0+45" ends as "v1.2.0_45.exe".
        if (!allowed)
            c = u'_';
    }
    return QStringLiteral("OrliskFocus_Setup_v") + safe + QStringLiteral(".exe");
}

std::optional<ReleaseInfo> releaseFromManifest(const QByteArray &body, const QString &currentVersion,
                                               const QString &appPageUrl)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCInfo(lcUpdates) << "the update manifest is not a JSON object:" << error.errorString();
        return std::nullopt;
    }
    const QJsonValue focus = document.object().value(QLatin1String("focus"));
    const QJsonValue windows = focus.toObject().value(QLatin1String("windows"));
    if (!focus.isObject() || !windows.isObject()) {
        qCInfo(lcUpdates) << "the update manifest has no entry for this program";
        return std::nullopt;
    }
    const QJsonObject entry = windows.toObject();
    try {
        const std::optional<QString> latestText = optionalText(entry, QLatin1String("latest"));
        const QString latest = latestText.value_or(QString()).trimmed();
        if (latest.isEmpty()) {
            qCInfo(lcUpdates) << "the update manifest names no version";
            return std::nullopt;
        }
        // Older and equal versions leave here, before the other members are read, so a wrong type
        // further on goes unreported for them.
        if (!isNewerVersion(latest, currentVersion))
            return std::nullopt;

        ReleaseInfo release;
        release.version = latest;
        const QString page = optionalText(entry, QLatin1String("url")).value_or(QString());
        // Only a web page is handed to the browser; anything else opens the app page instead.
        release.pageUrl = isSecureUrl(page) ? page : appPageUrl;
        const QJsonValue files = entry.value(QLatin1String("files"));
        const QJsonValue setup = files.toObject().value(QLatin1String("setup"));
        // A release without a setup object is still returned, with no installer:
        // hasVerifiableInstaller is then false.
        if (files.isObject() && setup.isObject()) {
            const QJsonObject installer = setup.toObject();
            release.setupUrl = optionalText(installer, QLatin1String("url"));
            release.sha256 = optionalText(installer, QLatin1String("sha256"));
            const QJsonValue size = installer.value(QLatin1String("size"));
            if (!size.isUndefined()) {
                release.size = byteCount(size);
                // An unusable number must not pass for an absent size, which is accepted and
                // leaves release.size empty.
                if (!release.size)
                    throw Fault{};
            }
        }
        return release;
    } catch (const Fault &) {
        qCInfo(lcUpdates) << "the update manifest has a member of the wrong type";
        return std::nullopt;
    }
}
