/*
 * Switches the interface language by swapping one shared translator and making a QML engine read
 * its texts again. setController, componentComplete and the controller's settingsChanged signal
 * lead to follow(), which compares the wanted language with the current state and calls apply()
 * when they differ. The translator state is shared by all instances, while each one keeps its own
 * controller and engine.
 */
#include "InterfaceLanguage.h"

#include "SettingsController.h"
#include "SettingsLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

namespace {

struct Installed
{
    // Owned by the application, so that it goes with it.
    QPointer<QTranslator> translator;
    bool loaded = false;
    AppLang lang = AppLang::en;
};

Installed &installed()
{
    static Installed state;
    return state;
}

} // namespace

InterfaceLanguage::InterfaceLanguage(QObject *parent) : QObject(parent) {}

InterfaceLanguage::InterfaceLanguage(SettingsController *controller, QQmlEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_complete(true)
{
    // m_complete is already true here, so this call can apply the language at once; an object made
    // by QML waits for componentComplete.
    setController(controller);
}

void InterfaceLanguage::setController(SettingsController *controller)
{
    if (controller == m_controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &SettingsController::settingsChanged, this, &InterfaceLanguage::follow);
    emit controllerChanged();
    follow();
}

void InterfaceLanguage::componentComplete()
{
    m_engine = qmlEngine(this);
    m_complete = true;
    follow();
}

void InterfaceLanguage::follow()
{
    if (!m_complete || !m_controller)
        return;
    const AppLang lang = m_controller->settings().lang();
    // The shared language may be right while this engine still has another, so both are compared.
    // Setting changes that leave the language alone stop here.
    if (lang == current() && (!m_engine || m_engine->uiLanguage() == langCode(lang)))
        return;
    apply(lang, m_engine);
}

bool InterfaceLanguage::apply(AppLang lang, QQmlEngine *engine)
{
    Installed &state = installed();
    bool ok = true;
    if (state.translator && state.loaded)
        QCoreApplication::removeTranslator(state.translator);
    state.loaded = false;
    if (!state.translator)
        state.translator = new QTranslator(QCoreApplication::instance());
    const QString file = QStringLiteral(":/i18n/orlisk_%1.qm").arg(langCode(lang));
    if (state.translator->load(file)) {
        state.loaded = QCoreApplication::installTranslator(state.translator);
        ok = state.loaded;
        if (!ok)
            qCWarning(lcSettings) << "installing the text catalogue failed" << file;
    } else {
        ok = false;
        qCWarning(lcSettings) << "loading the text catalogue failed" << file;
    }
    // Recorded even after a failed load, so follow() does not try the same catalogue again at each
    // settings change.
    state.lang = lang;
    if (engine) {
        // The language first: bindings that take texts from C++ calls follow it at once, with the catalogue
        // already in place; then the qsTr bindings.
        engine->setUiLanguage(langCode(lang));
        engine->retranslate();
    }
    return ok;
}

AppLang InterfaceLanguage::current()
{
    return installed().lang;
}
