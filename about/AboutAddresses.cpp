/*
 * Builds the site, chat and mail addresses from the values set at build time. Site pages start
 * from the configured address and have their path set, behind a language prefix where the page
 * depends on the language. Text that goes into a query is percent-encoded before it is added.
 * Nothing is stored, so calls can come in any order.
 */
#include "AboutAddresses.h"

#include <QUrlQuery>

namespace AboutAddresses {

namespace {

// `url` is a copy. Setting the path replaces the old one whole, so a path in the configured
// address is not kept.
QUrl withPath(QUrl url, const QString &path)
{
    url.setPath(path);
    return url;
}

QString languagePrefix(AppLang lang)
{
    switch (lang) {
    case AppLang::ar:
        return QStringLiteral("/ar");
    case AppLang::fr:
        return QStringLiteral("/fr");
    case AppLang::en:
        break;
    }
    // English ends here, and so would a language without a case: both get the address without a
    // prefix.
    return {};
}

// A query value in its fully encoded form, so that "+", "&", "=" and "#" in a text reach the other end as
// themselves (QUrlQuery leaves "+" as it is, which a web form reads as a blank).
QString encodedValue(const QString &text)
{
    // The encoded bytes are ASCII, so reading them as Latin-1 loses nothing: "a+b" becomes
    // "a%2Bb".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QUrl siteAddress()
{
    return QUrl(QStringLiteral(ORLISK_SITE_URL), QUrl::StrictMode);
}

QString siteHost()
{
    return siteAddress().host();
}

QString whatsAppNumber()
{
    return QStringLiteral(ORLISK_WHATSAPP_NUMBER);
}

QString telegramHandle()
{
    return QStringLiteral(ORLISK_TELEGRAM_HANDLE);
}

QUrl siteUrl(AppLang lang)
{
    return withPath(siteAddress(), languagePrefix(lang));
}

QUrl siteHomeUrl(AppLang lang)
{
    // French gives "/fr/"; English has an empty prefix and gives "/".
    return withPath(siteAddress(), languagePrefix(lang) + u'/');
}

QUrl appPageUrl(AppLang lang)
{
    return withPath(siteAddress(), languagePrefix(lang) + QStringLiteral("/apps/focus/"));
}

QUrl termsUrl()
{
    return withPath(siteAddress(), QStringLiteral("/legal/terms.html"));
}

QUrl privacyUrl()
{
    return withPath(siteAddress(), QStringLiteral("/legal/privacy.html"));
}

QUrl whatsAppUrl(const QString &text)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("wa.me"));
    url.setPath(u'/' + whatsAppNumber());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("text"), encodedValue(text));
    url.setQuery(query);
    return url;
}

QUrl telegramUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("t.me"));
    url.setPath(u'/' + telegramHandle());
    return url;
}

QUrl mailToAnyone(const QString &subject, const QString &body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), encodedValue(subject));
    query.addQueryItem(QStringLiteral("body"), encodedValue(body));
    url.setQuery(query);
    return url;
}

} // namespace AboutAddresses
