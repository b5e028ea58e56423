#include "ItemSearch.h"
#include "AppRoot.h"
#include "InterfaceLanguage.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "QmlPlugins.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

// The first start and the about panel as the user meets them: the program's frame in a real (offscreen) window
// over a real store in a temporary folder, with recording outlets for links, the clipboard and sharing.
namespace {

struct Program
{
    // A program started on the store in `folder`; `lang` is stored as the setting when `seed` is true, and the
    // guide as seen when `seen` is.
    Program(const QString &folder, const QString &lang, bool seed, bool seen = false)
        : store(folder + QStringLiteral("/preferences.json"))
    {
        QFuture<void> loading = store.open();
        while (!loading.isFinished())
            QCoreApplication::processEvents();
        if (seed)
            store.setString(QStringLiteral("settings"), QStringLiteral(R"({"lang":"%1","themeMode":"light"})").arg(lang));
        if (seen)
            store.setBool(QStringLiteral("seenGuide"), true);
        root = std::make_unique<AppRoot>(AppRoot::Services{
            .store = &store,
            .aboutOutlets = {.openLink = [this](const QUrl &url) { opened.append(url); return true; },
                             .copyToClipboard = [this](const QString &text) { copied.append(text); },
                             .readVersion = [] { return QStringLiteral("2.5.0"); }}});
        mainWindow = std::make_unique<MainWindow>(store);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window = loadMainFrame(engine, root.get(), mainWindow.get());
        if (window) {
            mainWindow->attach(window);
            QSignalSpy shown(mainWindow.get(), &MainWindow::shownAtStart);
            mainWindow->showWindowAtStart();
            shown.wait();
        }
    }
    ~Program() { InterfaceLanguage::apply(AppLang::en, nullptr); }

    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(window->contentItem(), QLatin1String(name)); }
    [[nodiscard]] QString text(const char *name) const
    {
        QQuickItem *it = item(name);
        return it ? it->property("text").toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }
    void click(QQuickItem *it) const
    {
        QVERIFY(it);
        QTest::mouseClick(window, Qt::LeftButton, {}, it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
    void click(const char *name) const { click(item(name)); }
    void key(int key) const { QTest::keyClick(window, Qt::Key(key)); }
    [[nodiscard]] int page() const { return item("firstRunGuide")->property("currentIndex").toInt(); }
    // The settings page shown, scrolled until `name` is wholly in the window.
    void showOnSettingsPage(const char *name) const
    {
        click("navEntry2");
        QTRY_COMPARE(item("settingsPage")->property("status").toInt(), 1); // Loader.Ready
        QTRY_VERIFY(item(name));
        QQuickItem *target = item(name);
        QQuickItem *flick = item("settingsFlickable");
        const auto inWindow = [&] {
            const QRectF r = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
            return r.height() > 0 && QRectF(QPointF(), window->size()).contains(r);
        };
        QTRY_VERIFY2((flick->setProperty("contentY", qBound(0.0, flick->property("contentY").toDouble()
                                                                 + target->mapToItem(flick, QPointF()).y()
                                                                 - flick->height() / 2,
                                                             flick->property("contentHeight").toDouble() - flick->height())),
                      inWindow()),
                     qPrintable(QStringLiteral("%1 at %2, contentY %3 of %4, visible %5")
                                    .arg(QLatin1String(name))
                                    .arg(target->mapToScene(QPointF()).y())
                                    .arg(flick->property("contentY").toDouble())
                                    .arg(flick->property("contentHeight").toDouble())
                                    .arg(target->isVisible())));
    }

    PreferenceStore store;
    QList<QUrl> opened;
    QStringList copied;
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<MainWindow> mainWindow;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

// What the store file says after the program wrote it, read by a store of its own.
std::optional<bool> storedSeenGuide(const QString &folder)
{
    PreferenceStore reader(folder + QStringLiteral("/preferences.json"));
    QFuture<void> loading = reader.open();
    while (!loading.isFinished())
        QCoreApplication::processEvents();
    return reader.getBool(QStringLiteral("seenGuide"));
}

} // namespace

class FirstRunGuideTest : public QObject
{
    Q_OBJECT

private slots:
    // The first start shows the guide instead of the home screen; each way out stores "seenGuide" and shows the
    // home screen, and the next start goes straight to it.
    void endingTheGuide_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Skip on page 1") << "skip";
        QTest::newRow("Escape on page 1") << "escape";
        QTest::newRow("Start focusing on page 5") << "start";
    }

    void endingTheGuide()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        {
            Program program(dir.path(), QStringLiteral("en"), true);
            QVERIFY(program.window);
            QVERIFY(QTest::qWaitForWindowExposed(program.window));
            QVERIFY(program.item("firstRunGuide"));
            QVERIFY(!program.item("timerScreen"));
            QVERIFY(program.root->showGuide());
            // The window keeps a title bar of its own over the guide, with the guide below it.
            const QPointer<QQuickItem> bar = program.item("guideTitleBar");
            QVERIFY(bar && bar->isVisible() && bar->height() > 0);
            QCOMPARE(program.item("firstRunGuide")->mapToScene(QPointF()).y(), bar->height());
            if (how == "skip") {
                program.click("guideSkipButton");
            } else if (how == "escape") {
                program.key(Qt::Key_Escape);
            } else {
                for (int i = 0; i < 4; ++i)
                    program.key(Qt::Key_Return);
                QTRY_COMPARE(program.page(), 4);
                QVERIFY(program.item("firstRunGuide"));
                program.key(Qt::Key_Return);
            }
            QTRY_VERIFY(program.item("timerScreen"));
            QVERIFY(!program.item("firstRunGuide"));
            QVERIFY(!program.root->showGuide());
            QTRY_VERIFY(bar.isNull()); // gone: the home screen brings its own
            QCOMPARE(program.item("firstPage")->y(), 0.0); // and starts at the window's top
            // The window's "Jot a thought" (tray, global key) reaches the home screen made after the guide too.
            QObject *sheet = nullptr;
            QTRY_VERIFY((sheet = program.item("home")->findChild<QObject *>(QStringLiteral("jotSheet"))));
            QVERIFY(QMetaObject::invokeMethod(program.window, "jotThought"));
            QTRY_VERIFY(sheet->property("opened").toBool());
            program.store.flush();
        }
        QCOMPARE(storedSeenGuide(dir.path()), std::optional<bool>(true));
        Program next(dir.path(), QStringLiteral("en"), false);
        QVERIFY(next.window);
        QVERIFY(!next.root->showGuide());
        QVERIFY(next.item("timerScreen"));
        QVERIFY(!next.item("firstRunGuide"));
    }

    // "Next" and "Start focusing" by page, moving with the button, the arrow keys and a swipe; in Arabic the
    // arrows and the swipe go the other way and "Skip" sits at the left-hand end.
    void pagesAndButton_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("start");
        QTest::newRow("en") << "en" << "Next" << "Start focusing";
        QTest::newRow("fr") << "fr" << "Suivant" << "Commencer";
        QTest::newRow("ar") << "ar" << QStringLiteral("التالي") << QStringLiteral("يلا نبدأ");
    }

    void pagesAndButton()
    {
        QFETCH(QString, lang);
        QFETCH(QString, next);
        QFETCH(QString, start);
        const bool rtl = lang == "ar";
        QTemporaryDir dir;
        Program program(dir.path(), lang, true);
        QVERIFY(program.window);
        QVERIFY(QTest::qWaitForWindowExposed(program.window));
        QQuickItem *skip = program.item("guideSkipButton");
        const qreal skipCentre = skip->mapToScene(QPointF(skip->width() / 2, 0)).x();
        QCOMPARE(skipCentre < program.window->width() / 2.0, rtl);

        QCOMPARE(program.page(), 0);
        // The first page fills the page area: its title is in the window, not scrolled out of the view.
        QQuickItem *first = program.item("guidePage0");
        QVERIFY(first);
        QTRY_COMPARE(first->mapToItem(program.item("guidePages"), QPointF()).x(), 0.0);
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(program.text("guideNextButton"), next);
            program.click("guideNextButton");
            QTRY_COMPARE(program.page(), page + 1);
        }
        QCOMPARE(program.text("guideNextButton"), start);

        // Back one page with the arrow that points backwards in the reading direction, forward with the other.
        program.key(rtl ? Qt::Key_Right : Qt::Key_Left);
        QTRY_COMPARE(program.page(), 3);
        QCOMPARE(program.text("guideNextButton"), next);
        program.key(rtl ? Qt::Key_Left : Qt::Key_Right);
        QTRY_COMPARE(program.page(), 4);
        program.key(rtl ? Qt::Key_Left : Qt::Key_Right); // no page after the last: the guide stays
        QCOMPARE(program.page(), 4);
        QVERIFY(program.item("firstRunGuide"));

        // A swipe towards the start of the reading direction goes back to page 4, and the button follows.
        QQuickItem *pages = program.item("guidePages");
        // Once the scroll to the last page has come to rest.
        const auto settled = [pages] {
            const auto *current = pages->property("currentItem").value<QQuickItem *>();
            return current && qAbs(pages->property("contentX").toDouble() - current->x()) < 0.5;
        };
        QTRY_VERIFY(settled());
        const qreal y = pages->height() / 2;
        const QPointF from = pages->mapToScene(QPointF(pages->width() * (rtl ? 0.85 : 0.15), y));
        const QPointF to = pages->mapToScene(QPointF(pages->width() * (rtl ? 0.15 : 0.85), y));
        QTest::mousePress(program.window, Qt::LeftButton, {}, from.toPoint());
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(program.window, (from + (to - from) * i / 10).toPoint(), 16);
        QTest::mouseRelease(program.window, Qt::LeftButton, {}, to.toPoint(), 16);
        QTRY_COMPARE(program.page(), 3);
        QCOMPARE(program.text("guideNextButton"), next);
        QTRY_VERIFY(settled());
        // A wider window keeps the page shown in the view.
        program.window->setWidth(program.window->width() + 120);
        const auto *current = pages->property("currentItem").value<QQuickItem *>();
        QTRY_COMPARE(current->mapToItem(pages, QPointF()).x(), 0.0);
        QCOMPARE(program.page(), 3);
        QVERIFY(program.root->showGuide());
    }

    // A screen reader hears the page's title as its name and its body as its description, on the page and on
    // the page area that takes the keyboard focus.
    void pagesForScreenReaders()
    {
        QTemporaryDir dir;
        Program program(dir.path(), QStringLiteral("en"), true);
        QVERIFY(program.window);
        QVERIFY(QTest::qWaitForWindowExposed(program.window));
        const QStringList titles{"Work in sessions", "Breaks are part of it", "Hard to stop once you start?",
                                 "It keeps counting behind other windows", "Honest numbers"};
        QQuickItem *pages = program.item("guidePages");
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(pages);
        QVERIFY(area);
        for (int page = 0; page < titles.size(); ++page) {
            QTRY_COMPARE(program.page(), page);
            QQuickItem *shown = program.item(qPrintable(QStringLiteral("guidePage%1").arg(page)));
            QVERIFY(shown);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), titles.at(page));
            QCOMPARE(face->text(QAccessible::Description), findItem(shown, QLatin1String("guideBody"))->property("text").toString());
            QVERIFY(face->text(QAccessible::Description).size() > 80);
            QCOMPARE(area->text(QAccessible::Name), titles.at(page));
            if (page < titles.size() - 1)
                program.key(Qt::Key_Right);
        }
        // Tab reaches the page area between "Skip" and the button (and the title bar's three buttons).
        QTRY_VERIFY(program.item("guideNextButton")->hasActiveFocus() || pages->hasActiveFocus()
                    || program.item("guideSkipButton")->hasActiveFocus());
        for (int i = 0; i < 6 && !pages->hasActiveFocus(); ++i)
            program.key(Qt::Key_Tab);
        QVERIFY(pages->hasActiveFocus());
    }

    // The about panel's cards hand their addresses to the link opener; "Share the app" opens the program's own
    // sheet, whose "Copy" and "E-mail" pass the text on; the version line follows the version once read.
    void aboutPanel()
    {
        QTemporaryDir dir;
        Program shown(dir.path(), QStringLiteral("fr"), true, true);
        QVERIFY(shown.window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        const QString site = QStringLiteral(ORLISK_SITE_URL);

        shown.showOnSettingsPage("versionLine");
        QTRY_COMPARE(shown.text("versionLine"), QStringLiteral("Orlisk Focus 2.5.0 · Linux"));

        const QList<std::pair<const char *, QUrl>> cards{
            {"otherAppsCard", QUrl(site + "/fr/")},
            {"telegramRow", QUrl("https://t.me/" ORLISK_TELEGRAM_HANDLE)},
            {"termsChip", QUrl(site + "/legal/terms.html")},
            {"privacyChip", QUrl(site + "/legal/privacy.html")},
        };
        for (const auto &[name, url] : cards) {
            shown.showOnSettingsPage(name);
            shown.opened.clear();
            shown.click(name);
            QCOMPARE(shown.opened, QList<QUrl>{url});
        }
        shown.showOnSettingsPage("whatsAppRow");
        shown.opened.clear();
        shown.click("whatsAppRow");
        QCOMPARE(shown.opened.size(), 1);
        QCOMPARE(QUrlQuery(shown.opened.first()).queryItemValue("text", QUrl::FullyDecoded),
                 QStringLiteral("[Focus · Linux] 2.5.0 — "));
        shown.showOnSettingsPage("emailRow");
        shown.opened.clear();
        shown.click("emailRow");
        QCOMPARE(shown.opened.size(), 1);
        QCOMPARE(QUrlQuery(shown.opened.first()).queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("[Focus · Linux] Demande d'assistance"));

        shown.showOnSettingsPage("shareCard");
        shown.click("shareCard");
        QObject *sheet = shown.item("aboutPanel")->findChild<QObject *>(QStringLiteral("shareSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        const QString text = sheet->property("text").toString();
        QVERIFY2(text.startsWith(QStringLiteral("J'utilise Orlisk Focus")), qPrintable(text));
        QVERIFY(text.endsWith("\n" + site + "/fr/apps/focus/"));
        QQuickItem *copy = findItem(shown.window->contentItem(), QLatin1String("shareCopyButton"));
        QVERIFY(copy);
        shown.key(Qt::Key_Return); // the focus starts on "Copy"
        QCOMPARE(shown.copied, QStringList{text});
        shown.opened.clear();
        shown.click(findItem(shown.window->contentItem(), QLatin1String("shareMailButton")));
        QCOMPARE(shown.opened.size(), 1);
        QCOMPARE(shown.opened.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(shown.opened.first()).queryItemValue("body", QUrl::FullyDecoded), text);
        QTRY_VERIFY(!sheet->property("opened").toBool());

        // Opened from the keyboard and closed with Escape, the sheet gives the focus back to its card.
        QQuickItem *card = shown.item("shareCard");
        card->forceActiveFocus(Qt::TabFocusReason);
        shown.key(Qt::Key_Space);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTRY_VERIFY(!card->hasActiveFocus());
        shown.key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QTRY_VERIFY(card->hasActiveFocus());
        QVERIFY(card->property("visualFocus").toBool());
    }
};

QTEST_MAIN(FirstRunGuideTest)
#include "tst_firstrunguide.moc"
