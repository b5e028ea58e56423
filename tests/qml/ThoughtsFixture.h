#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "ThoughtList.h"

class PreferenceStore;
struct FixtureClock;

// A real ThoughtList on a real PreferenceStore in a fresh temporary folder, for QML tests, at a fixed local
// time (4 March 2026, 12:00, which `advanceSeconds` moves). `storedThoughts`, when set at creation, is
// the text stored under "thoughts" before the list loads it. What it copies is recorded in `copied`.
class ThoughtsFixture : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString storedThoughts MEMBER m_storedThoughts NOTIFY storedThoughtsChanged)
    Q_PROPERTY(ThoughtList *thoughts READ thoughts NOTIFY thoughtsChanged)
    Q_PROPERTY(QStringList copied READ copied NOTIFY copiedChanged)

public:
    explicit ThoughtsFixture(QObject *parent = nullptr);
    ~ThoughtsFixture() override;

    [[nodiscard]] ThoughtList *thoughts() const { return m_thoughts.get(); }
    [[nodiscard]] QStringList copied() const { return m_copied; }

    // Returns once every write made so far has reached the disk.
    Q_INVOKABLE void settle();
    // The text the store file holds under "thoughts" now (as a new start would read it); empty for none.
    Q_INVOKABLE QString storedOnDisk() const;
    // Moves the fixture's clock.
    Q_INVOKABLE void advanceSeconds(int seconds);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void storedThoughtsChanged();
    void thoughtsChanged();
    void copiedChanged();

private:
    QTemporaryDir m_dir;
    QString m_storedThoughts;
    std::unique_ptr<FixtureClock> m_clock;
    std::unique_ptr<PreferenceStore> m_store;
    std::unique_ptr<ThoughtList> m_thoughts;
    QStringList m_copied;
};
