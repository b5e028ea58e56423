#pragma once

#include "AppSettings.h"

#include <QString>
#include <QUrl>

// The maker's addresses, all made from the values the build was configured with: the web site (scheme and host
// only), the WhatsApp number and the Telegram handle. The support mailbox is `supportEmailAddress`.
namespace AboutAddresses {

// "https://orlisk.com", as configured.
[[nodiscard]] QUrl siteAddress();
// The site's host, shown as the title of the other-apps card: "orlisk.com".
[[nodiscard]] QString siteHost();
[[nodiscard]] QString whatsAppNumber();
// Without the "@".
[[nodiscard]] QString telegramHandle();

// The site in a language: no prefix for English, "/ar", "/fr".
[[nodiscard]] QUrl siteUrl(AppLang lang);
// The site's home page in a language: siteUrl followed by "/".
[[nodiscard]] QUrl siteHomeUrl(AppLang lang);
// The program's page: siteUrl followed by "/apps/focus/".
[[nodiscard]] QUrl appPageUrl(AppLang lang);
// The legal pages, the same in every language.
[[nodiscard]] QUrl termsUrl();
[[nodiscard]] QUrl privacyUrl();

// The public click-to-chat address of the maker's number, the message `text` filled in.
[[nodiscard]] QUrl whatsAppUrl(const QString &text);
// The public address of the maker's Telegram handle.
[[nodiscard]] QUrl telegramUrl();
// A new mail to nobody in particular, with the subject and the body filled in (for sharing by mail).
[[nodiscard]] QUrl mailToAnyone(const QString &subject, const QString &body);

} // namespace AboutAddresses
