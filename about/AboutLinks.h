#pragma once

#include "AppSettings.h"
#include "LocalizedText.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the about panel's outward cards do: open the maker's site, its legal pages and the contact channels in
// the user's own programs, and share the app. Also keeps the panel's version text, which is "" until it has
// been read (`readVersion`).
class AboutLinks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY versionTextChanged)
    Q_PROPERTY(QString siteHost READ siteHost CONSTANT)
    Q_PROPERTY(QString telegramHandle READ telegramHandle CONSTANT)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)

public:
    struct Outlets
    {
        std::function<bool(const QUrl &)> openLink;           // hands an address to the user's default program
        std::function<void(const QString &)> copyToClipboard;
        // The system's share dialog; true when it took the text. Empty or false: the program's own share sheet.
        std::function<bool(const QString &text, const QString &subject)> systemShare;
        std::function<QString()> readVersion; // the program's version text ("" when there is none)
        std::function<AppLang()> language;    // the interface language, for the site's addresses
    };

    // `systemName` and `osVersion` go into the support mail's subject and footer.
    AboutLinks(Outlets outlets, QString systemName, QString osVersion, QObject *parent = nullptr);

    [[nodiscard]] QString versionText() const { return m_versionText; }
    [[nodiscard]] QString versionLine() const { return versionLine(m_versionText, m_systemName); }
    [[nodiscard]] static QString siteHost();
    [[nodiscard]] static QString telegramHandle();
    [[nodiscard]] static QString supportAddress();

    // Starts reading the version; `versionText` changes once it has come (on a later turn of the event loop).
    Q_INVOKABLE void readVersion();

    Q_INVOKABLE void openSite();
    // Hands the recommendation to the system's share dialog or, without one, asks for the program's own sheet
    // (`shareSheetRequested`).
    Q_INVOKABLE void shareApp();
    Q_INVOKABLE void openWhatsApp();
    Q_INVOKABLE void openTelegram();
    Q_INVOKABLE void openEmail();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();
    // The share sheet's buttons.
    Q_INVOKABLE void copyText(const QString &text);
    Q_INVOKABLE void mailText(const QString &subject, const QString &text);

    // The WhatsApp row's subtitle, "@orlisk · fastest reply", in the interface language.
    Q_INVOKABLE QString whatsAppSubtitle() const;

    // The addresses the rows open, with the version text of now.
    [[nodiscard]] QUrl whatsAppLink() const;
    [[nodiscard]] QUrl supportMailLink() const;

    // The recommendation in the interface language, a line feed, then the program's page in `lang`.
    [[nodiscard]] static QString shareText(AppLang lang);
    // The product name in the interface language.
    [[nodiscard]] static QString shareSubject();
    [[nodiscard]] static QString supportSubjectLabel();
    // "Orlisk Focus 1.0.0 · Windows", or "Orlisk Focus" while the version is "".
    [[nodiscard]] static QString versionLine(const QString &version, const QString &systemName);

signals:
    void versionTextChanged();
    void shareSheetRequested(const QString &text, const QString &subject);

private:
    void open(const QUrl &url, const char *what) const;
    [[nodiscard]] AppLang language() const;

    Outlets m_outlets;
    QString m_systemName;
    QString m_osVersion;
    QString m_versionText;
    LanguageDependency m_languageDependency;
};
