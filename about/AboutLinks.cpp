/*
 * Turns the about panel's actions into addresses and texts and passes them to the functions in
 * `Outlets`. An outlet may be empty, so each is tested before it is called. The links go through
 * `open`, which logs a refusal. Chat and mail links are put together at each call, so they carry
 * the version text held at that moment; that text stays empty until `readVersion` has run and the
 * event loop has turned.
 */
#include "AboutLinks.h"

#include "AboutAddresses.h"
#include "AboutLog.h"
#include "SupportMail.h"

#include <QTimer>

#include <optional>

AboutLinks::AboutLinks(Outlets outlets, QString systemName, QString osVersion, QObject *parent)
    : QObject(parent)
    , m_outlets(std::move(outlets))
    , m_systemName(std::move(systemName))
    , m_osVersion(std::move(osVersion))
{
}

QString AboutLinks::siteHost()
{
    return AboutAddresses::siteHost();
}

QString AboutLinks::telegramHandle()
{
    return AboutAddresses::telegramHandle();
}

QString AboutLinks::supportAddress()
{
    return supportEmailAddress();
}

void AboutLinks::readVersion()
{
    // After the caller's turn, as the version of a real executable comes from a file: whoever shows the
    // version shows "" first and follows the change. Nothing arrives once this object is gone.
    QTimer::singleShot(0, this, [this] {
        // A missing outlet counts as an empty version and gives the same warning.
        const QString version = m_outlets.readVersion ? m_outlets.readVersion() : QString();
        if (version.isEmpty())
            qCWarning(lcAbout) << "reading the program's version gave none";
        if (version == m_versionText)
            return;
        // Stored before the signal, as its listeners read the new value back through the getters.
        m_versionText = version;
        emit versionTextChanged();
    });
}

AppLang AboutLinks::language() const
{
    // English is the fallback, which leads to the site's addresses without a prefix.
    return m_outlets.language ? m_outlets.language() : AppLang::en;
}

void AboutLinks::open(const QUrl &url, const char *what) const
{
    // An address that no program takes is left alone: the user sees nothing happen, the log says why.
    if (!m_outlets.openLink || !m_outlets.openLink(url))
        qCWarning(lcAbout) << "no program opened" << what << url.toString(QUrl::RemoveQuery);
}

void AboutLinks::openSite()
{
    open(AboutAddresses::siteHomeUrl(language()), "the maker's site");
}

void AboutLinks::shareApp()
{
    const QString text = shareText(language());
    const QString subject = shareSubject();
    // The sheet is asked for only when there is no system dialog or it returned false, so one
    // click never brings up both.
    if (m_outlets.systemShare && m_outlets.systemShare(text, subject))
        return;
    emit shareSheetRequested(text, subject);
}

void AboutLinks::openWhatsApp()
{
    open(whatsAppLink(), "the WhatsApp chat");
}

void AboutLinks::openTelegram()
{
    open(AboutAddresses::telegramUrl(), "the Telegram chat");
}

void AboutLinks::openEmail()
{
    open(supportMailLink(), "the support mail");
}

void AboutLinks::openTerms()
{
    open(AboutAddresses::termsUrl(), "the terms page");
}

void AboutLinks::openPrivacy()
{
    open(AboutAddresses::privacyUrl(), "the privacy page");
}

void AboutLinks::copyText(const QString &text)
{
    // Without a clipboard outlet the call does nothing and logs nothing.
    if (m_outlets.copyToClipboard)
        m_outlets.copyToClipboard(text);
}

void AboutLinks::mailText(const QString &subject, const QString &text)
{
    open(AboutAddresses::mailToAnyone(subject, text), "a mail to share the app");
}

QString AboutLinks::whatsAppSubtitle() const
{
    m_languageDependency.touch(this);
    return u'@' + telegramHandle() + tr(" \u00B7 fastest reply", "after the maker's handle on the WhatsApp row");
}

QUrl AboutLinks::whatsAppLink() const
{
    // The message starts with what the program is, so that the first line of the chat says which build.
    return AboutAddresses::whatsAppUrl(subjectTag(m_systemName) + u' ' + m_versionText + QStringLiteral(" \u2014 "));
}

QUrl AboutLinks::supportMailLink() const
{
    return composeSupportMail({m_versionText, m_systemName, m_osVersion}, supportSubjectLabel(), std::nullopt).link;
}

QString AboutLinks::shareText(AppLang lang)
{
    // The sentence follows the installed translation, but the address follows `lang`: with French
    // the second line ends in "/fr/apps/focus/".
    return tr("I use Orlisk Focus to stay focused \u2014 timed work sessions, breaks and honest stats. Try it:",
              "the recommendation shared with someone; the program's address follows on the next line")
           + u'\n' + AboutAddresses::appPageUrl(lang).toString();
}

QString AboutLinks::shareSubject()
{
    return LocalizedText::productName();
}

QString AboutLinks::supportSubjectLabel()
{
    return tr("Support request", "the subject of a mail to support, after the program's tag");
}

QString AboutLinks::versionLine(const QString &version, const QString &systemName)
{
    // Without a version the system name is left out too, so no separator stands next to a gap.
    if (version.isEmpty())
        return QStringLiteral("Orlisk Focus");
    return QStringLiteral("Orlisk Focus ") + version + QStringLiteral(" \u00B7 ") + systemName;
}
