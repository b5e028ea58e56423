#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop's notification service (org.freedesktop.Notifications) that records every call and sends
// ActionInvoked when told. Register it on a connection of its own; the program's calls to it must not
// block (they are answered on this thread).
class FakeNotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
        uint id = 0; // the id answered
    };

    explicit FakeNotificationServer(QDBusConnection bus) : m_bus(bus) {}

    bool registerOn()
    {
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
               && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    QList<Notification> shown;
    QList<uint> closed;

    // What a click on an action of notification `id` sends.
    void invoke(uint id, const QString &key)
    {
        emit ActionInvoked(id, key);
    }
    // The user closed notification `id` (reason 2: dismissed by the user).
    void dismissByUser(uint id)
    {
        emit NotificationClosed(id, 2);
    }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        shown << Notification{appName, replacesId, appIcon, summary, body, actions, hints, timeout, id};
        return id;
    }
    void CloseNotification(uint id)
    {
        closed << id;
        emit NotificationClosed(id, 3);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }

signals:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    uint m_lastId = 0;
};
