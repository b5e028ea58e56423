// The smallest Qt Quick window, for comparing start-up, memory and CPU with the program's.
//   bench_minimal_window            a window with a time and a ring, counting down once a second
//   bench_minimal_window animated   the same window with an endless full-frame animation
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    const bool animated = argc > 1 && QByteArray(argv[1]) == "animated";
    engine.load(QUrl(animated ? "qrc:/bench/Animated.qml" : "qrc:/bench/Minimal.qml"));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
