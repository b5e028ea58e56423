#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

// A desktop's tray host as far as a program sees it: org.kde.StatusNotifierWatcher on the session bus,
// with a host registered, keeping the items that register. Run it in a process of its own, before the
// program under test starts: the program asks it, with a blocking call, whether a host is there.
class FakeStatusNotifierWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    static constexpr const char *serviceName = "org.kde.StatusNotifierWatcher";
    static constexpr const char *objectPath = "/StatusNotifierWatcher";

    // Registers the service on `bus`; false when the name or the object could not be had.
    bool registerOn(QDBusConnection bus)
    {
        return bus.registerObject(QLatin1String(objectPath), this,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                                      | QDBusConnection::ExportAllSignals)
               && bus.registerService(QLatin1String(serviceName));
    }

    [[nodiscard]] QStringList items() const { return m_items; }
    [[nodiscard]] bool hostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }

public slots:
    // `service` is a bus name (the item at /StatusNotifierItem) or an object path on the caller's
    // connection; kept as "<bus name><path>".
    void RegisterStatusNotifierItem(const QString &service)
    {
        const QString item = service.startsWith(u'/') ? message().service() + service
                                                      : service + QStringLiteral("/StatusNotifierItem");
        if (!m_items.contains(item))
            m_items << item;
        emit StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();

private:
    QStringList m_items;
};
