#pragma once

#include <QCoreApplication>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts shared by several screens, in the interface language of the installed catalogue: the product
// name, the counted nouns and the hour figures. Numbers are always written with the ASCII digits 0-9 and "."
// as the decimal point, in every language.
class LocalizedText
{
    Q_DECLARE_TR_FUNCTIONS(LocalizedText)

public:
    // "Orlisk Focus", or its Arabic form. French keeps the English name.
    [[nodiscard]] static QString productName();
    // "25 min"; Arabic "دقيقة واحدة", "دقيقتان", "5 دقائق", "11 دقيقة" by its counted-noun rule.
    [[nodiscard]] static QString minutesText(int minutes);
    // "1 session", "0 sessions", "3 sessions"; Arabic by its counted-noun rule.
    [[nodiscard]] static QString sessionCountText(int sessions);
    // "2.5h", French "2.5 h", Arabic "2.5 س": always one decimal.
    [[nodiscard]] static QString hoursText(double hours);

    // `value` with exactly one decimal, rounded half up from the exact binary value: 0.25 -> "0.3",
    // 2.05 (stored as 2.04999...) -> "2.0".
    [[nodiscard]] static QString oneDecimal(double value);
};

// Makes the QML binding that is being evaluated depend on the engine's interface language, the way a qsTr
// call does, so that a binding which takes its text from a C++ call runs again when the language changes.
// `self` is an object that belongs to the engine (a QML singleton). Does nothing outside a binding.
class LanguageDependency
{
public:
    void touch(const QObject *self) const;

private:
    mutable QJSValue m_reader;
};

// The shared texts for QML.
class LocalizedTextQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizedText)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString productName() const;
    Q_INVOKABLE QString minutesText(int minutes) const;
    Q_INVOKABLE QString sessionCountText(int sessions) const;
    Q_INVOKABLE QString hoursText(double hours) const;
    Q_INVOKABLE QString oneDecimal(double value) const { return LocalizedText::oneDecimal(value); }

private:
    LanguageDependency m_language;
};
