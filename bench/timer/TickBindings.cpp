// bench_tick_bindings [ticks]: the timer screen over the real timer, settings and clocks, its countdown moved
// by hand; reports how many QML bindings and handlers one tick of a running countdown notifies: for every
// notification signal of the timer sent during the ticks, the bindings subscribed to it.
#include "FocusTimer.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "SteadyClock.h"
#include "SystemClock.h"
#include "Ticker.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TimerPlugin)

namespace {

// Runs the timer's callback only when told to.
class HandTicker final : public Ticker
{
public:
    void start(qint64, std::function<void()> callback) override { m_callback = std::move(callback); }
    void stop() override { m_callback = {}; }
    void tick()
    {
        if (m_callback)
            m_callback();
    }

private:
    std::function<void()> m_callback;
};

// The subscribers of a signal, QML bindings among them (QObject::receivers counts them).
class Receivers : public QObject
{
public:
    static int of(const QObject &object, const QMetaMethod &signal)
    {
        const QByteArray name = '2' + signal.methodSignature();
        return static_cast<const Receivers &>(object).receivers(name.constData());
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 60;

    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(QStringLiteral("preferences.json")));
    QFuture<void> opened = store.open();
    while (!opened.isFinished())
        QCoreApplication::processEvents();
    SettingsController settings(store, nullptr, nullptr);
    SystemClock clock;
    BootClock steady;
    HandTicker ticker;
    FocusTimer timer(settings, clock, steady, ticker, {});

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Orlisk.Timer\nTimerScreen {}\n", QUrl());
    std::unique_ptr<QObject> screen(component.createWithInitialProperties(
        {{QStringLiteral("timer"), QVariant::fromValue(&timer)},
         {QStringLiteral("controller"), QVariant::fromValue(&settings)},
         {QStringLiteral("sound"), QVariant::fromValue<QObject *>(nullptr)},
         {QStringLiteral("width"), 960},
         {QStringLiteral("height"), 700}}));
    if (!screen) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QCoreApplication::processEvents();

    timer.start();
    QCoreApplication::processEvents();

    // Every distinct notification signal of the timer: its subscribers with the countdown running (counted
    // before the spy adds its own), and how often the ticks send it.
    struct Watched
    {
        QByteArray name;
        int subscribers;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Watched> watched;
    const QMetaObject *meta = timer.metaObject();
    QSet<int> seen;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal() || seen.contains(property.notifySignalIndex()))
            continue;
        seen.insert(property.notifySignalIndex());
        const QMetaMethod signal = property.notifySignal();
        const int subscribers = Receivers::of(timer, signal);
        watched.push_back({signal.name(), subscribers,
                           std::make_unique<QSignalSpy>(&timer, ('2' + signal.methodSignature()).constData())});
    }

    for (int i = 0; i < ticks; ++i) {
        ticker.tick();
        QCoreApplication::processEvents();
    }

    int subscribedInAll = 0;
    double notifiedPerTick = 0;
    for (const Watched &w : watched) {
        subscribedInAll += w.subscribers;
        const double perTick = double(w.spy->count()) / ticks;
        notifiedPerTick += perTick * w.subscribers;
        if (w.spy->count() > 0)
            std::printf("%-36s sent %.2f a tick, %d subscribed\n", w.name.constData(), perTick, w.subscribers);
    }
    std::printf("bindings and handlers on the timer's signals: %d; notified per tick of a running countdown: %.1f\n",
                subscribedInAll, notifiedPerTick);
    return 0;
}
