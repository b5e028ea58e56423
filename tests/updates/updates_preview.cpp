// Shows every face of the Updates card in a window: never checked, up to date, a release to download, one for
// the release page, downloading (share unknown and known), ready and failed. The checks go to a local HTTPS
// server.
//   updates_preview [--lang en|fr|ar] [--theme light|dark]
#include "InterfaceLanguage.h"
#include "ItemSearch.h"
#include "TestServer.h"
#include "UpdateDownloader.h"
#include "UpdateService.h"
#include "UpdatesState.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <vector>

// Builds one UpdateService for each face, all asking the same local server, and hands them to a
// QML window that shows them as cards. Once the window is up, a timer finds cards 1 to 7 by name
// and starts a check on each, while card 0 is left alone and so stays never checked. The manifest
// and the settings alone decide faces 1 to 3. Faces 4 to 7 first need a check that finds a
// release, then have their stage set directly on the downloader.
Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_UpdatesPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("en, fr or ar"), QStringLiteral("code"),
                                  QStringLiteral("en"));
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("light or dark"), QStringLiteral("mode"),
                                   QStringLiteral("light"));
    parser.addOptions({lang, theme});
    parser.process(app);

    TestServer server;
    QString error;
    if (!server.start(&error)) {
        qCritical() << error;
        return 1;
    }
    // Version 1.5.0 is above the 1.4.2 that every service reports, so this manifest offers a
    // release; the other names 1.4.2 itself and offers none. The digest is 64 hex digits, the
    // length of a SHA-256.
    server.route("/latest.json",
                 Route{.body = R"({"focus":{"windows":{"latest":"1.5.0","files":{"setup":{"url":"https://site.test/s.exe",)"
                               R"("size":12900000,"sha256":")" + QByteArray(64, 'c') + R"("}}}}})"});
    server.route("/none.json", Route{.body = R"({"focus":{"windows":{"latest":"1.4.2"}}})"});

    // Faces: 0 never checked, 1 up to date, 2 download, 3 update (release page), 4 downloading, 5 downloading
    // 42 %, 6 ready, 7 failed.
    std::vector<std::unique_ptr<UpdateService>> services;
    QVariantList list;
    for (int face = 0; face < 8; ++face) {
        UpdateService::Config config;
        config.siteUrl = QStringLiteral("https://site.test");
        config.manifestUrl = QUrl(server.url(face == 1 ? QStringLiteral("/none.json") : QStringLiteral("/latest.json")));
        // The server's own authority is passed in so that its certificate can be accepted over
        // HTTPS.
        config.caCertificates = server.authority();
        config.appVersion = [] { return QStringLiteral("1.4.2"); };
        // Face 3 reads the same manifest as face 2; only this flag sets them apart.
        config.installsInApp = face != 3;
        services.push_back(std::make_unique<UpdateService>(config));
        // The list holds bare pointers. The vector owns the services, and as it is declared before
        // the engine it is destroyed after it.
        list.append(QVariant::fromValue(services.back().get()));
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QString code = parser.value(lang);
    // Any code other than ar or fr falls back to English.
    InterfaceLanguage::apply(code == QLatin1String("ar") ? AppLang::ar : code == QLatin1String("fr") ? AppLang::fr : AppLang::en,
                             &engine);
    // Initial properties reach the root object only if they are set before load().
    engine.setInitialProperties({{QStringLiteral("services"), list},
                                 {QStringLiteral("dark"), parser.value(theme) == QLatin1String("dark")},
                                 {QStringLiteral("rightToLeft"), code == QLatin1String("ar")}});
    engine.load(QUrl(QStringLiteral("qrc:/preview/UpdatesPreview.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QTimer::singleShot(200, &app, [window] {
        for (int face = 1; face < 8; ++face) {
            const QByteArray name = "card" + QByteArray::number(face);
            QQuickItem *card = findItem(window->contentItem(), QLatin1String(name));
            auto *state = card ? card->property("updatesState").value<UpdatesState *>() : nullptr;
            if (!state)
                continue;
            // Connected before checkNow(), so no change of the check is missed.
            QObject::connect(state, &UpdatesState::changed, state, [state, face] {
                // One set serves all the cards, since each connection runs the same lambda body;
                // hence the face number as key.
                static QSet<int> done;
                // Face 1 never gets past this line, having no release; faces 2 and 3 do, but match
                // no stage below.
                if (state->checking() || !state->hasRelease() || done.contains(face))
                    return;
                // Marked before setStage(), so a further change signal cannot set the stage twice.
                done.insert(face);
                UpdateDownloader *downloader = state->downloader();
                if (face == 4)
                    downloader->setStage(UpdateStage::downloading, 0.0);
                if (face == 5)
                    downloader->setStage(UpdateStage::downloading, 0.42);
                if (face == 6)
                    downloader->setStage(UpdateStage::ready, 1.0);
                if (face == 7)
                    downloader->setStage(UpdateStage::failed, std::nullopt, QStringLiteral("checksum"));
            });
            state->checkNow();
        }
    });
    return app.exec();
}
