#pragma once

#include "AppSettings.h"
#include "SettingsController.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// Keeps the interface in the language of the settings: installs the catalogue of `lang` (":/i18n/
// orlisk_<code>.qm"; English, the source language, has only its plural forms there), gives the QML engine the
// language code and has it retranslate, so that every text on screen changes at once. One catalogue is
// installed for the whole program, whichever follower installed it last.
//
// In QML: `InterfaceLanguage { controller: ... }`, which acts on the engine that created it. In C++: the
// constructor that takes the engine.
class InterfaceLanguage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(SettingsController *controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit InterfaceLanguage(QObject *parent = nullptr);
    InterfaceLanguage(SettingsController *controller, QQmlEngine *engine, QObject *parent = nullptr);

    [[nodiscard]] SettingsController *controller() const { return m_controller; }
    void setController(SettingsController *controller);

    // Installs the catalogue of `lang` in place of the one installed, and makes `engine`, when given, show
    // it. Returns false when a catalogue cannot be loaded (the texts then stay in English).
    static bool apply(AppLang lang, QQmlEngine *engine);
    // The language whose catalogue is installed; English before any.
    [[nodiscard]] static AppLang current();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void controllerChanged();

private:
    void follow();

    QPointer<SettingsController> m_controller;
    QPointer<QQmlEngine> m_engine;
    bool m_complete = false;
};
