#pragma once

#include "AppSettings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Chooses a text by language, and writes the counted nouns and hour figures of the three languages.
// Numbers are always written with the ASCII digits 0-9 and "." as the decimal point, in every language.
class LocalizedText
{
public:
    explicit LocalizedText(AppLang lang) : m_lang(lang) {}

    [[nodiscard]] AppLang lang() const { return m_lang; }
    // French falls back to the English text when it has no variant of its own (an empty `french`).
    [[nodiscard]] QString pick(const QString &arabic, const QString &english, const QString &french = {}) const;
    [[nodiscard]] QString minutesText(int minutes) const;
    [[nodiscard]] QString sessionCountText(int sessions) const;
    // The crash log's count: "1 problem recorded", "3 problems recorded".
    [[nodiscard]] QString problemCountText(int problems) const;
    [[nodiscard]] QString hoursText(double hours) const;

    // `value` with exactly one decimal, rounded half up from the exact binary value: 0.25 -> "0.3",
    // 2.05 (stored as 2.04999...) -> "2.0".
    [[nodiscard]] static QString oneDecimal(double value);
    // The Arabic counted noun for a whole number: singular phrase for 1, the dual word for 2, the plural
    // for 3..10 (by the last two digits), the singular otherwise.
    [[nodiscard]] static QString arabicCount(int n, const QString &one, const QString &two, const QString &plural,
                                             const QString &singular);

private:
    AppLang m_lang;
};

// The same helpers for QML, taking the language index of `settings.lang` so that bindings follow it.
class LocalizedTextQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizedText)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString pick(int lang, const QString &arabic, const QString &english,
                             const QString &french = {}) const;
    Q_INVOKABLE QString minutesText(int lang, int minutes) const;
    Q_INVOKABLE QString sessionCountText(int lang, int sessions) const;
    Q_INVOKABLE QString problemCountText(int lang, int problems) const;
    Q_INVOKABLE QString hoursText(int lang, double hours) const;
    Q_INVOKABLE QString oneDecimal(double value) const { return LocalizedText::oneDecimal(value); }
    // The product name: "Orlisk Focus", or its Arabic form.
    Q_INVOKABLE QString productName(int lang) const;
};
