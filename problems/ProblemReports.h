#pragma once

#include "LocalizedText.h"
#include "SupportMail.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class CrashLog;

// The Problem reports card's side: how many entries the crash log holds (counted once, when the card's page
// is made), "Send to us" and "Delete".
class ProblemReports : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    struct Outlets
    {
        std::function<bool(const QUrl &)> openLink;         // hands a link to the user's default program
        std::function<void(const QString &)> copyToClipboard;
        qsizetype maxLinkLength = maxMailLinkLength; // the longest link that `openLink` hands on whole
    };

    ProblemReports(CrashLog &log, SupportMailFacts facts, Outlets outlets, QObject *parent = nullptr);

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] QString version() const { return m_facts.version; }

    // Counts the log's entries again (the settings page does, when it is made).
    Q_INVOKABLE void recount();
    // Opens a mail to support with the newest entries that fit a mail link (module paths without their
    // folders, the user's home folder and login name written "~"). When not all of the report fits, the whole
    // report goes on the clipboard too and `notice` says so. Nothing happens without a log.
    Q_INVOKABLE void send();
    // Deletes the log; the count becomes 0.
    Q_INVOKABLE void deleteLog();

    // "1 problem recorded", "3 problems recorded", in the interface language; a binding that shows it follows
    // a change of language.
    Q_INVOKABLE QString countText(int count) const;
    [[nodiscard]] static QString problemCountText(int count);
    [[nodiscard]] static QString subjectLabel();
    [[nodiscard]] static QString reportCopiedText();

signals:
    void countChanged();
    // A short message for the window.
    void notice(const QString &text);

private:
    void setCount(int count);

    CrashLog &m_log;
    SupportMailFacts m_facts;
    Outlets m_outlets;
    int m_count = 0;
    LanguageDependency m_language;
};
