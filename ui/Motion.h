#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Whether the interface moves: with `reduced`, every change is instant (no breathing, pulsing, fading or
// easing). Screens read it as the singleton Motion; the program's display options set it.
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

public:
    // The process's one instance; it lives as long as the process.
    [[nodiscard]] static Motion *instance();
    static Motion *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    [[nodiscard]] bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);

signals:
    void reducedChanged();

private:
    Motion() = default;
    bool m_reduced = false;
};
