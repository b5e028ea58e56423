#include "MainFrame.h"

#include "AppLog.h"
#include "AppRoot.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "SettingsController.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

QQuickWindow *loadMainFrame(QQmlApplicationEngine &engine, AppRoot *root, MainWindow *mainWindow)
{
    // The stored language's catalogue before the first text is made; the frame follows later changes.
    InterfaceLanguage::apply(root->settingsController()->settings().lang(), &engine);
    const QVariantMap services{{QStringLiteral("appRoot"), QVariant::fromValue(root)},
                               {QStringLiteral("mainWindow"), QVariant::fromValue(mainWindow)}};
    QQuickItem *startPage = nullptr;
    QQmlContext *homeContext = nullptr;
    if (!root->showGuide()) {
        // The home screen's context, as a loader gives the page it makes, and ended in the same way: before
        // the frame's items are taken down, so that nothing made in it runs while they go, and the lists'
        // items go with their lists instead of being left to the event loop for later, when the engine may
        // be gone.
        homeContext = new QQmlContext(engine.rootContext(), &engine);
        QQmlComponent component(&engine, QUrl(QLatin1String(startPageFile)));
        QObject *made = component.createWithInitialProperties(services, homeContext);
        startPage = qobject_cast<QQuickItem *>(made);
        if (!startPage) {
            qCCritical(lcApp) << "making the home screen failed:" << component.errorString();
            delete made;
            delete homeContext;
            return nullptr;
        }
    }
    QVariantMap frameProperties = services;
    frameProperties.insert(QStringLiteral("startPage"), QVariant::fromValue(startPage));
    engine.setInitialProperties(frameProperties);
    engine.load(QUrl(QLatin1String(mainFrameFile)));
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (startPage) {
        if (window && startPage->parentItem()) {
            startPage->setParent(startPage->parentItem()); // it lives as long as its place in the frame
            QObject::connect(window, &QObject::destroyed, homeContext, [homeContext] { delete homeContext; });
        } else {
            delete startPage;
            delete homeContext;
        }
    }
    return window;
}
