#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

// Counts the notifications of every property of an object that has one; `notified` names the properties
// whose signal was sent since the last `clear`, each as often as it was sent (properties sharing a signal
// are named together), in the order of the object's properties.
class PropertyNotifications
{
public:
    explicit PropertyNotifications(QObject &object)
    {
        const QMetaObject *meta = object.metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.hasNotifySignal())
                continue;
            const QByteArray signal = '2' + property.notifySignal().methodSignature();
            m_spies.push_back({QString::fromLatin1(property.name()),
                               std::make_unique<QSignalSpy>(&object, signal.constData())});
        }
    }

    [[nodiscard]] QStringList notified() const
    {
        QStringList names;
        for (const Spy &spy : m_spies)
            for (int i = 0; i < spy.spy->count(); ++i)
                names << spy.property;
        return names;
    }

    void clear()
    {
        for (Spy &spy : m_spies)
            spy.spy->clear();
    }

private:
    struct Spy
    {
        QString property;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Spy> m_spies;
};
