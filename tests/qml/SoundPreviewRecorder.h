#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "SettingsController.h"

// Stands in for the sound service's previews in QML tests and records each call. With a `controller`, it also
// records the alarm tone that the controller held when each tone preview was asked for.
class SoundPreviewRecorder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingsController *controller MEMBER m_controller NOTIFY controllerChanged)
    // The tone index of every previewTone call, in order.
    Q_PROPERTY(QVariantList tones READ tones NOTIFY previewed)
    // The controller's `alarmTone` at each previewTone call.
    Q_PROPERTY(QVariantList storedTonesAtPreview READ storedTonesAtPreview NOTIFY previewed)
    Q_PROPERTY(int chimes READ chimes NOTIFY previewed)

public:
    using QObject::QObject;

    Q_INVOKABLE void previewTone(int index);
    Q_INVOKABLE void previewChime();

    [[nodiscard]] QVariantList tones() const { return m_tones; }
    [[nodiscard]] QVariantList storedTonesAtPreview() const { return m_storedTones; }
    [[nodiscard]] int chimes() const { return m_chimes; }

signals:
    void controllerChanged();
    void previewed();

private:
    SettingsController *m_controller = nullptr;
    QVariantList m_tones;
    QVariantList m_storedTones;
    int m_chimes = 0;
};
