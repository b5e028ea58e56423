#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)

// The program's icons, each drawn by name in a real window.
class IconTest : public QObject
{
    Q_OBJECT

    // The share of the icon's pixels that are not the white window behind it, and whether any of those has
    // the colour `tint` (the icon's own colour, possibly antialiased over white).
    struct Ink
    {
        int pixels = 0;
        bool tinted = false;
    };
    static Ink inkOf(QQuickWindow &window, QColor tint)
    {
        const QImage shot = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        Ink ink;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c == QColor(Qt::white))
                    continue;
                ++ink.pixels;
                ink.tinted = ink.tinted || c == tint;
            }
        }
        return ink;
    }

private slots:
    // Every name of the table draws in the icon's colour, within the item; a name it does not know draws
    // nothing; a change of name or colour is drawn again.
    void everyNameDrawsInItsColour()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import Orlisk.Ui\nIcon { width: 48; height: 48; color: \"#ff0000\" }", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *icon = qobject_cast<QQuickItem *>(object.data());

        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(48, 48);
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList names = icon->property("drawings").value<QJSValue>().toVariant().toMap().keys();
        QCOMPARE(names.size(), 49);
        for (const QString &name : names) {
            icon->setProperty("name", name);
            QTRY_VERIFY2(inkOf(window, Qt::red).tinted, qPrintable(name));
        }

        icon->setProperty("name", QStringLiteral("play"));
        icon->setProperty("color", QColor(Qt::blue));
        QTRY_VERIFY(inkOf(window, Qt::blue).tinted);
        QVERIFY(!inkOf(window, Qt::red).tinted);

        icon->setProperty("name", QStringLiteral("no such icon"));
        QTRY_COMPARE(inkOf(window, Qt::blue).pixels, 0);
    }
};

QTEST_MAIN(IconTest)
#include "tst_icon.moc"
