#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// System notifications: one at each phase end, with the end page's title and its two buttons as actions
// (Start, Dismiss), and plain notices. A later notification replaces the earlier one.
class Notifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tray")
    // The notifications are the tray icon's messages (Windows): the tray shows `trayMessageRequested`.
    Q_PROPERTY(bool usesTrayMessages READ usesTrayMessages CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool usesTrayMessages() const { return false; }
    // A phase end: `title` and `body` as the end page says them, the actions with its buttons' texts.
    Q_INVOKABLE virtual void notifyPhaseEnd(const QString &title, const QString &body, const QString &startText,
                                            const QString &dismissText) = 0;
    // A notice without actions.
    Q_INVOKABLE virtual void notifyInfo(const QString &title, const QString &body) = 0;
    // Takes back the shown notification (its phase end was answered in the window).
    Q_INVOKABLE virtual void withdraw() = 0;

signals:
    void startInvoked();
    void dismissInvoked();
    // The notification itself was clicked: show the window.
    void activated();
    void trayMessageRequested(const QString &title, const QString &body);
};

// Notifications as the tray icon's messages: the tray shows them and reports a click on them.
class TrayMessageNotifier final : public Notifier
{
    Q_OBJECT

public:
    using Notifier::Notifier;
    [[nodiscard]] bool usesTrayMessages() const override { return true; }
    void notifyPhaseEnd(const QString &title, const QString &body, const QString &, const QString &) override
    {
        emit trayMessageRequested(title, body);
    }
    void notifyInfo(const QString &title, const QString &body) override { emit trayMessageRequested(title, body); }
    void withdraw() override {}
};
