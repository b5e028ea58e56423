#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "SettingsController.h"

class InterfaceLanguage;
class PreferenceStore;

// A real SettingsController on a real PreferenceStore in a fresh temporary folder, for QML tests. No sound
// service and no start entry are attached. `storedSettings`, when set at creation, is the text stored under
// "settings" before the controller loads it (as a user's older file would hold it).
class SettingsFixture : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString storedSettings READ storedSettings WRITE setStoredSettings NOTIFY storedSettingsChanged)
    Q_PROPERTY(SettingsController *controller READ controller NOTIFY controllerChanged)
    // How many times the controller has notified since it was created.
    Q_PROPERTY(int notifications READ notifications NOTIFY notificationsChanged)

public:
    explicit SettingsFixture(QObject *parent = nullptr);
    ~SettingsFixture() override;

    [[nodiscard]] QString storedSettings() const { return m_storedSettings; }
    void setStoredSettings(const QString &json);
    [[nodiscard]] SettingsController *controller() const { return m_controller.get(); }
    [[nodiscard]] int notifications() const { return m_notifications; }

    // Returns once every update handed to the controller so far has been saved and notified.
    Q_INVOKABLE void settle();
    // The text the store holds under "settings" now.
    Q_INVOKABLE QString storedText() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void storedSettingsChanged();
    void controllerChanged();
    void notificationsChanged();

private:
    QTemporaryDir m_dir;
    QString m_storedSettings;
    std::unique_ptr<PreferenceStore> m_store;
    std::unique_ptr<SettingsController> m_controller;
    std::unique_ptr<InterfaceLanguage> m_language;
    int m_notifications = 0;
};
