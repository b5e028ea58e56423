#include "ItemSearch.h"
#include "AppRoot.h"
#include "FakeAwaySource.h"
#include "SteadyClock.h"
#include "FocusTimer.h"
#include "InterfaceLanguage.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "QmlPlugins.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The whole frame as the program builds it, in a real (offscreen) window.
namespace {

struct Program
{
    // `moreSettings` is added to the stored settings object (e.g. `,"dailyGoalHours":2`); `sessions` is stored
    // under "sessions" when not empty.
    // `storedFile`, when not empty, is the preference file as the start finds it.
    explicit Program(const QString &lang, const QString &moreSettings = {}, const QString &sessions = {},
                     const QByteArray &storedFile = {})
        : store(dir.filePath(QStringLiteral("preferences.json")))
    {
        if (!storedFile.isEmpty()) {
            QFile file(store.filePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(storedFile) != storedFile.size())
                qFatal("cannot write the stored preference file");
        }
        QFuture<void> opened = store.open();
        while (!opened.isFinished())
            QCoreApplication::processEvents();
        store.setString(QStringLiteral("settings"),
                        QStringLiteral(R"({"lang":"%1","themeMode":"light"%2})").arg(lang, moreSettings));
        if (!sessions.isEmpty())
            store.setString(QStringLiteral("sessions"), sessions);
        store.setBool(QStringLiteral("seenGuide"), true);
        root = std::make_unique<AppRoot>(AppRoot::Services{.store = &store, .away = &away});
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

    // By object name, through the visual item tree.
    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(window->contentItem(), QLatin1String(name)); }
    // Every text the user sees now, by the item's place in the tree: visible items with a non-empty "text" (and
    // not the items inside them, which show that text: a button's label, the dial label's cross-fade).
    [[nodiscard]] QMap<QString, QString> visibleTexts() const
    {
        QMap<QString, QString> texts;
        collectTexts(window->contentItem(), QString(), texts);
        return texts;
    }
    static void collectTexts(QQuickItem *under, const QString &path, QMap<QString, QString> &texts)
    {
        const QList<QQuickItem *> children = under->childItems();
        for (int i = 0; i < children.size(); ++i) {
            QQuickItem *child = children[i];
            if (!child->isVisible())
                continue;
            // QML types' class names carry a number that differs between engines: cut it off.
            QString type = QString::fromLatin1(child->metaObject()->className());
            type.truncate(type.indexOf(QLatin1String("_QML")) == -1 ? type.size() : type.indexOf(QLatin1String("_QML")));
            const QString place = path + u'/' + QString::number(i) + u':'
                                  + (child->objectName().isEmpty() ? type : child->objectName());
            const QVariant text = child->property("text");
            if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
                texts.insert(place, text.toString());
            else
                collectTexts(child, place, texts);
        }
    }
    // The pages in navigation order, shown or not (a page that is not shown may be out of the window).
    [[nodiscard]] QList<QQuickItem *> pages() const
    {
        QList<QQuickItem *> found;
        QObject *stack = item("pages");
        for (const char *name : {"timerScreen", "statsPage", "settingsPage"})
            found.append(stack->findChild<QQuickItem *>(QLatin1String(name), Qt::FindDirectChildrenOnly));
        return found;
    }
    void showPage(int index)
    {
        const QList<QQuickItem *> all = pages();
        for (int i : {1, 2})
            QTRY_COMPARE(all.at(i)->property("status").toInt(), 1);
        const QByteArray name = "navEntry" + QByteArray::number(index);
        QTest::mouseClick(window, Qt::LeftButton, {}, rectOf(name.constData()).center().toPoint());
        QTRY_VERIFY(all.at(index)->isVisible());
    }

    // The item's horizontal extent in window coordinates.
    [[nodiscard]] QRectF rectOf(const char *name) const
    {
        QQuickItem *it = item(name);
        return it ? it->mapRectToScene(QRectF(0, 0, it->width(), it->height())) : QRectF();
    }

    QTemporaryDir dir;
    PreferenceStore store;
    // The system's side of being away, told by hand.
    BootClock awayClock;
    FakeAwaySource away{awayClock};
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<MainWindow> mainWindow;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

} // namespace

class HomeScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // The controls' style is the one in the program's style file, set before any page imports the control
    // library: left to the imports, the first page's import would pick the library's default and a later
    // import of the style itself would not change it back.
    void initTestCase() { QCOMPARE(QQuickStyle::name(), QStringLiteral("Material")); }

    // The root hands the away source to the timer page: leaving with "Pause" chosen pauses the running phase,
    // and the page says so on return.
    void beingAwayReachesTheTimerPage()
    {
        Program program(QStringLiteral("en"), QStringLiteral(R"(,"whenAway":"pause")"));
        QVERIFY(program.window);
        FocusTimer *timer = program.root->focusTimer();
        timer->start();
        program.away.lock();
        QVERIFY(!timer->running());
        program.away.unlock();
        QQuickItem *text = program.item("awayBarText");
        QVERIFY(text);
        QTRY_VERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(), QStringLiteral("Paused while you were away"));
    }

    // The title bar keeps its order in every language; the navigation strip follows the text direction.
    void layoutFollowsLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("stripAtRight");
        QTest::addColumn<QString>("productName");
        QTest::newRow("en") << "en" << false << "Orlisk Focus";
        QTest::newRow("fr") << "fr" << false << "Orlisk Focus";
        QTest::newRow("ar") << "ar" << true << QStringLiteral("أورليسك فوكس");
    }

    void layoutFollowsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, stripAtRight);
        QFETCH(QString, productName);
        Program program(lang);
        QVERIFY(program.window);
        const qreal width = program.window->width();

        const QRectF name = program.rectOf("productName");
        const QRectF minimize = program.rectOf("minimizeButton");
        const QRectF maximize = program.rectOf("maximizeButton");
        const QRectF close = program.rectOf("closeButton");
        QCOMPARE(program.item("productName")->property("text").toString(), productName);
        QVERIFY(name.left() < 60);
        QVERIFY(name.right() < minimize.left());
        QCOMPARE(minimize.right(), maximize.left());
        QCOMPARE(maximize.right(), close.left());
        QCOMPARE(close.right(), width);
        QCOMPARE(close.size(), QSizeF(46, 44));

        const QRectF strip = program.rectOf("sideNavigation");
        const QRectF pages = program.rectOf("pages");
        QCOMPARE(strip.width(), 76.0);
        QCOMPARE(strip.top(), 44.0);
        if (stripAtRight) {
            QCOMPARE(strip.right(), width);
            QCOMPARE(pages.left(), 0.0);
            QCOMPARE(pages.right(), strip.left() - 1);
        } else {
            QCOMPARE(strip.left(), 0.0);
            QCOMPARE(pages.left(), strip.right() + 1);
            QCOMPARE(pages.right(), width);
        }
    }

    // Choosing an entry shows its page at once; the other pages stay the same objects, hidden, and the stats
    // and settings pages are out of the window while hidden (nothing of them is drawn or kept for drawing).
    void pagesStayAlive_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }

    void pagesStayAlive()
    {
        QFETCH(QString, lang);
        Program program(lang);
        QVERIFY(program.window);
        QVERIFY(QTest::qWaitForWindowExposed(program.window));
        QQuickItem *stack = program.item("pages");
        const QList<QQuickItem *> pages = program.pages();
        QVERIFY(!pages.contains(nullptr));
        // The one page in the window and visible; -2 when there are more, -1 when none.
        const auto visiblePage = [&] {
            int shown = -1;
            for (int i = 0; i < pages.size(); ++i) {
                if (pages[i]->isVisible() || (i > 0 && pages[i]->window()))
                    shown = shown == -1 ? i : -2;
            }
            return shown;
        };
        QCOMPARE(visiblePage(), 0);
        // The second and third pages are built alongside the first frames.
        const auto loadedPage = [&](int index) {
            QQuickItem *loader = pages[index];
            return loader->property("status").toInt() == 1 ? loader->property("item").value<QQuickItem *>() : nullptr;
        };
        QTRY_VERIFY(loadedPage(1));
        QTRY_VERIFY(loadedPage(2));

        for (int index : {2, 1, 1, 0}) {
            const QByteArray name = "navEntry" + QByteArray::number(index);
            const QRectF entry = program.rectOf(name.constData());
            QVERIFY(!entry.isEmpty());
            QTest::mouseClick(program.window, Qt::LeftButton, {}, entry.center().toPoint());
            QCOMPARE(visiblePage(), index);
            QCOMPARE(program.pages(), pages);
            QVERIFY(pages[0]->window());
            if (index > 0) // a loaded page fills the page area once shown
                QTRY_COMPARE(loadedPage(index)->size(), stack->size());
        }
    }

    // Space runs the timer as soon as the window shows, and again after a visit to another page.
    // Thoughts through the window: the window's jotThought from another page, the sheet's Enter and its
    // message on the timer page, the chip, "Thoughts for later" with its own sheet and message, and the
    // timer keys off while that page shows.
    void thoughtsThroughTheWindow()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        ThoughtList *thoughts = program.root->thoughts();
        FocusTimer *timer = program.root->focusTimer();
        // The sheet is built just after the window's first frame.
        QObject *sheet = nullptr;
        QTRY_VERIFY((sheet = program.item("home")->findChild<QObject *>(QStringLiteral("jotSheet"))));
        QVERIFY(!program.item("thoughtsChip")->isVisible());
        const auto typeText = [&](const char *text) {
            for (const char *c = text; *c; ++c)
                QTest::keyClick(program.window, *c);
        };

        program.showPage(2);
        QVERIFY(QMetaObject::invokeMethod(program.window, "jotThought"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(program.item("pages")->property("currentIndex").toInt(), 0);
        typeText("Call Sam");
        QTest::keyClick(program.window, Qt::Key_Return);
        QTRY_COMPARE(program.item("snackBar")->property("text").toString(), QStringLiteral("Saved. Back to work."));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(thoughts->count(), 1);
        QCOMPARE(thoughts->thoughts().first().text, QStringLiteral("Call Sam"));
        QQuickItem *chip = program.item("thoughtsChip");
        QTRY_VERIFY(chip->isVisible());
        QCOMPARE(chip->property("text").toString(), QStringLiteral("1"));

        // The chip opens the page; the timer's keys rest there.
        QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("thoughtsChip").center().toPoint());
        QTRY_VERIFY(program.item("thoughtsTitle") && program.item("thoughtsTitle")->isVisible());
        QTest::keyClick(program.window, Qt::Key_Space);
        QTest::keyClick(program.window, Qt::Key_J);
        QVERIFY(!timer->running());
        QVERIFY(!sheet->property("visible").toBool());
        // Tab stays on the page: nothing it covers takes the focus.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(program.window, Qt::Key_Tab);
            QQuickItem *focused = program.window->activeFocusItem();
            QVERIFY(focused);
            QVERIFY2(!program.item("pages")->isAncestorOf(focused) && !program.item("sideNavigation")->isAncestorOf(focused),
                     qPrintable(focused->objectName()));
        }

        // Its own "Jot a thought": the new thought on top at once, the message on this page.
        QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("jotFab").center().toPoint());
        QTRY_VERIFY(sheet->property("opened").toBool());
        typeText("second");
        QTest::keyClick(program.window, Qt::Key_Enter);
        QTRY_COMPARE(program.item("thoughtsSnackBar")->property("text").toString(),
                     QStringLiteral("Saved. Back to work."));
        QCOMPARE(thoughts->count(), 2);
        QCOMPARE(thoughts->thoughts().first().text, QStringLiteral("second"));

        // Escape goes back to the timer page, whose keys work again.
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QTest::keyClick(program.window, Qt::Key_Escape);
        QTRY_VERIFY(!program.item("thoughtsTitle"));
        QCOMPARE(program.item("thoughtsCount")->property("text").toString(), QStringLiteral("2"));
        QTest::keyClick(program.window, Qt::Key_Space);
        QVERIFY(timer->running());
        QTest::keyClick(program.window, Qt::Key_J);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTest::keyClick(program.window, Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(thoughts->count(), 2);

        // Escape leaves the page also right after it opened, before anything on it had the focus.
        QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("thoughtsChip").center().toPoint());
        QTRY_VERIFY(program.item("thoughtsTitle") && program.item("thoughtsTitle")->isVisible());
        QTest::keyClick(program.window, Qt::Key_Escape);
        QTRY_VERIFY(!program.item("thoughtsTitle"));
    }

    // The capture box of the tray and of the global key keeps its thought in the window's own list, and the
    // timer page's chip follows; blank text keeps nothing.
    void trayCaptureKeepsItsThought()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        QVERIFY(program.root->tray()->saveThought(QStringLiteral("  Water the plants ")));
        QCOMPARE(program.root->thoughts()->count(), 1);
        QCOMPARE(program.root->thoughts()->thoughts().first().text, QStringLiteral("Water the plants"));
        QTRY_VERIFY(program.item("thoughtsChip")->isVisible());
        QCOMPARE(program.item("thoughtsChip")->property("text").toString(), QStringLiteral("1"));
        QVERIFY(!program.root->tray()->saveThought(QStringLiteral("   ")));
        QCOMPARE(program.root->thoughts()->count(), 1);
    }

    void spaceRunsTheTimer()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        FocusTimer *timer = program.root->focusTimer();
        QTest::keyClick(program.window, Qt::Key_Space);
        QVERIFY(timer->running());

        for (const char *other : {"navEntry2", "navEntry1"}) {
            QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf(other).center().toPoint());
            QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("navEntry0").center().toPoint());
            const bool before = timer->running();
            QTest::keyClick(program.window, Qt::Key_Space);
            QCOMPARE(timer->running(), !before);
        }
    }

    // A change of language reaches every text of the page shown at once, as if the window had been opened in
    // the new language, and mirrors the layout for Arabic only.
    void languageSwitchesLive_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("titles"); // a text of the page in English, French, Arabic
        QTest::newRow("timer") << 0 << QStringList{"WORK", "TRAVAIL", "عمل"};
        QTest::newRow("stats") << 1 << QStringList{"Statistics", "Statistiques", "الإحصائيات"};
        QTest::newRow("settings") << 2 << QStringList{"Settings", "Paramètres", "الإعدادات"};
    }
    void languageSwitchesLive()
    {
        QFETCH(int, page);
        QFETCH(QStringList, titles);
        const QDateTime start(QDate::currentDate(), QTime(0, 0));
        const auto local = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); };
        const QString sessions = QStringLiteral(
                                     R"([{"id":"1","startTime":"%1","endTime":"%2","type":"work","completed":true}])")
                                     .arg(local(start), local(start.addSecs(50 * 60)));
        Program program(QStringLiteral("en"), {}, sessions);
        QVERIFY(program.window);
        program.showPage(page);
        QQuickItem *frame = program.item("frame");
        QVERIFY(frame);
        const auto mirrored = [&] { return QQmlProperty(frame, "LayoutMirroring.enabled", qmlContext(frame)).read().toBool(); };
        SettingsController *controller = program.root->settingsController();
        QSignalSpy changed(controller, &SettingsController::settingsChanged);

        QMap<QString, QString> before = program.visibleTexts();
        QVERIFY(before.values().contains(titles[0]));
        const QList<std::pair<AppLang, QString>> steps{
            {AppLang::fr, "fr"}, {AppLang::ar, "ar"}, {AppLang::en, "en"}};
        for (const auto &[lang, code] : steps) {
            controller->updateField("lang", int(lang));
            QTRY_COMPARE(changed.count(), 1);
            changed.clear();
            // Taken as soon as the controller has notified: nothing waits for a later frame.
            const QMap<QString, QString> now = program.visibleTexts();
            QCOMPARE(mirrored(), lang == AppLang::ar);

            Program fresh(code, {}, sessions);
            QVERIFY(fresh.window);
            fresh.showPage(page);
            const QMap<QString, QString> expected = fresh.visibleTexts();
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                QVERIFY2(expected.contains(it.key()), qPrintable(it.key() + u' ' + it.value()));
            QCOMPARE(now.keys(), expected.keys());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(now.value(it.key()), it.value());
            const int index = lang == AppLang::fr ? 1 : lang == AppLang::ar ? 2 : 0;
            QVERIFY2(now.values().contains(titles[index]), qPrintable(titles[index]));
            QVERIFY(now != before);
            before = now;
        }
    }

    // A change of language that turns the writing direction leaves the settings page laid out as a fresh start
    // lays it out: wrapped texts as high as their lines, and the choice rows' chips inside their rows.
    void directionChangeKeepsLayouts()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.showPage(2);
        // "Animations: Reduced" shows a wrapped subtitle under the row.
        QMetaObject::invokeMethod(program.item("animationsChip2"), "clicked");
        QQuickItem *shown = program.pages().at(2);
        // The first text or chip out of place, or nothing; and how many wrapped texts in layouts there are.
        int wrapped = 0;
        std::function<QString(QQuickItem *)> misplaced = [&](QQuickItem *item) -> QString {
            if (!item->isVisible())
                return {};
            if (item->inherits("QQuickText") && item->property("wrapMode").toInt() != 0
                && item->parentItem()->inherits("QQuickLayout")) {
                ++wrapped;
                if (qAbs(item->height() - item->implicitHeight()) >= 1)
                    return item->property("text").toString() + u' ' + QString::number(item->height());
            }
            if (item->objectName().contains(QLatin1String("Chip"))) {
                QQuickItem *row = item->parentItem();
                if (!QRectF(0, 0, row->width(), row->height()).contains(item->mapRectToItem(row, item->boundingRect())))
                    return item->objectName();
            }
            for (QQuickItem *child : item->childItems()) {
                if (QString found = misplaced(child); !found.isEmpty())
                    return found;
            }
            return {};
        };
        SettingsController *controller = program.root->settingsController();
        QSignalSpy changed(controller, &SettingsController::settingsChanged);
        for (AppLang lang : {AppLang::ar, AppLang::fr, AppLang::ar, AppLang::en}) {
            controller->updateField("lang", int(lang));
            QTRY_COMPARE(changed.count(), 1);
            changed.clear();
            QTRY_COMPARE(misplaced(shown), QString());
            QVERIFY(wrapped > 0);
        }
    }

    // The timer keys work with the focus on the page, on the mode switch or on a button, and not while a text
    // field is typed in.
    void timerKeysWhateverHasTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the page itself") << "timerPage";
        QTest::newRow("the mode switch") << "modePomodoro";
        QTest::newRow("a button") << "resetButton";
        QTest::newRow("the play button") << "playPauseButton";
        QTest::newRow("a navigation entry") << "navEntry1";
        QTest::newRow("a text field") << "textField";
    }

    void timerKeysWhateverHasTheFocus()
    {
        QFETCH(QString, focus);
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        FocusTimer *timer = program.root->focusTimer();

        QQmlComponent fieldComponent(&program.engine);
        fieldComponent.setData("import QtQuick.Controls\nTextField { objectName: \"textField\"; width: 200 }", {});
        std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem *>(fieldComponent.create()));
        QVERIFY(field);
        field->setParentItem(program.item("timerPage"));

        const bool typing = focus == QLatin1String("textField");
        const auto focusIt = [&] {
            QQuickItem *target = typing ? field.get() : program.item(focus.toLatin1().constData());
            QVERIFY(target);
            if (focus == QLatin1String("resetButton"))
                target = target->property("button").value<QQuickItem *>();
            target->forceActiveFocus(Qt::TabFocusReason);
            QCOMPARE(program.window->activeFocusItem(), target);
        };
        const int restLength = timer->remainingSeconds();

        focusIt();
        QTest::keyClick(program.window, Qt::Key_Space);
        QCOMPARE(timer->running(), !typing);
        QTest::keyClick(program.window, Qt::Key_R);
        QCOMPARE(timer->running(), false);
        QCOMPARE(timer->remainingSeconds(), restLength);

        focusIt();
        QTest::keyClick(program.window, Qt::Key_S);
        QCOMPARE(timer->phaseIndex(), typing ? 0 : 1);
        if (!typing)
            timer->skip();

        focusIt();
        QTest::keyClick(program.window, Qt::Key_2);
        QTRY_COMPARE(timer->openSession(), !typing);
        if (typing) {
            QCOMPARE(field->property("text").toString(), QStringLiteral(" rs2"));
            return;
        }
        // In an open session: F finishes what was counted, S and R do nothing; 1 goes back.
        QTest::keyClick(program.window, Qt::Key_Space);
        QVERIFY(timer->running());
        QTest::keyClick(program.window, Qt::Key_1);
        QCOMPARE(timer->openSession(), true); // refused while it runs, with a message
        QQuickItem *snackBar = program.item("snackBar");
        QVERIFY(snackBar);
        QCOMPARE(snackBar->property("text").toString(), QStringLiteral("Pause the timer first."));
        QTRY_VERIFY(timer->openElapsedSeconds() > 0); // the finish button is offered once time was counted
        QTest::keyClick(program.window, Qt::Key_F);
        QTRY_COMPARE(timer->running(), false);
        QTRY_COMPARE(snackBar->property("text").toString(), QStringLiteral("Less than a minute, so nothing was saved."));
        QTest::keyClick(program.window, Qt::Key_1);
        QTRY_COMPARE(timer->openSession(), false);
    }

    // Focus: on the page content at start (Tab goes to the page's first control, not to the title bar);
    // choosing a page with the keyboard puts it on that page's first control.
    void focusAtStartAndAfterPageChanges()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        const auto focusInside = [&](const char *name) {
            QQuickItem *under = program.item(name);
            for (QQuickItem *p = program.window->activeFocusItem(); p; p = p->parentItem()) {
                if (p == under)
                    return true;
            }
            return false;
        };
        const auto focusName = [&] {
            QQuickItem *f = program.window->activeFocusItem();
            return f ? f->objectName() : QString();
        };
        QTRY_VERIFY(focusInside("timerPage"));
        QTest::keyClick(program.window, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("modePomodoro"));
        QVERIFY(program.window->activeFocusItem()->property("visualFocus").toBool());

        QQuickItem *pages = program.item("pages");
        const auto loaded = [&](int i) { return program.pages().at(i)->property("status").toInt() == 1; };
        QTRY_VERIFY(loaded(1) && loaded(2));

        QTest::keyClick(program.window, Qt::Key_3, Qt::ControlModifier);
        QVERIFY(focusInside("settingsPage"));
        QCOMPARE(focusName(), QStringLiteral("slider"));
        QVERIFY(program.window->activeFocusItem()->property("visualFocus").toBool());
        QTest::keyClick(program.window, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(focusInside("statsPage"));
        QTest::keyClick(program.window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("modePomodoro"));

        // A navigation entry chosen with Tab and Enter does the same.
        program.item("navEntry2")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(program.window, Qt::Key_Return);
        QCOMPARE(pages->property("currentIndex").toInt(), 2);
        QVERIFY(focusInside("settingsPage"));
        QCOMPARE(focusName(), QStringLiteral("slider"));
        // With the mouse, the focus goes to the page, ready for the timer's keys.
        QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("navEntry0").center().toPoint());
        QVERIFY(focusInside("timerPage"));

        // "?" opens the list of keys; Escape closes it and gives the focus back to the page.
        QTest::keyClick(program.window, Qt::Key_Question, Qt::ShiftModifier);
        QQuickItem *title = program.item("shortcutsTitle");
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = program.window->findChild<QObject *>(QStringLiteral("shortcutsDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        Q_UNUSED(title);
        QTest::keyClick(program.window, Qt::Key_Space); // the timer keys wait while the list is open
        QVERIFY(!program.root->focusTimer()->running());
        QTest::keyClick(program.window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(focusInside("timerPage"));
    }

    // At the smallest window the list of keys scrolls and Close stays in view, with its focus ring; Enter
    // presses it.
    void shortcutsListAtTheSmallestWindow()
    {
        Program program(QStringLiteral("ar"));
        QVERIFY(program.window);
        program.window->resize(800, 560);
        program.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        QTest::keyClick(program.window, Qt::Key_Question, Qt::ShiftModifier);
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = program.window->findChild<QObject *>(QStringLiteral("shortcutsDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *close = program.item("shortcutsClose");
        QVERIFY(close);
        QTRY_COMPARE(program.window->activeFocusItem(), close);
        QVERIFY(close->property("visualFocus").toBool());
        QVERIFY(QRectF(QPointF(), program.window->size()).contains(program.rectOf("shortcutsClose")));
        // The cut list says that it scrolls.
        QQuickItem *scrollBar = program.item("shortcutsScrollBar");
        QVERIFY(scrollBar);
        auto *handle = scrollBar->property("contentItem").value<QQuickItem *>();
        QVERIFY(handle);
        QTRY_VERIFY(scrollBar->isVisible() && handle->opacity() > 0.5);
        QTest::keyClick(program.window, Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Opened again, Close shows its ring again.
        QTest::keyClick(program.window, Qt::Key_Question, Qt::ShiftModifier);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_COMPARE(program.window->activeFocusItem(), close);
        QVERIFY(close->property("visualFocus").toBool());
        QTest::keyClick(program.window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // Every control and card of the timer page lies inside the page area at the smallest window and at the
    // default size, the goal-reached card included, without scrolling.
    void timerPageFitsItsHeight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 560") << QSize(800, 560);
        QTest::newRow("960 x 700") << QSize(960, 700);
        QTest::newRow("1400 x 900") << QSize(1400, 900);
    }

    void timerPageFitsItsHeight()
    {
        QFETCH(QSize, size);
        const QDateTime start(QDate::currentDate(), QTime(0, 0));
        const auto local = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); };
        const QString sessions = QStringLiteral(
                                     R"([{"id":"1","startTime":"%1","endTime":"%2","type":"work","completed":true}])")
                                     .arg(local(start), local(start.addSecs(130 * 60)));
        Program program(QStringLiteral("en"), QStringLiteral(R"(,"dailyGoalHours":2)"), sessions);
        QVERIFY(program.window);
        program.window->resize(size);
        QTRY_COMPARE(program.window->size(), size);
        QTRY_VERIFY(program.item("goalReachedLine") && program.item("goalReachedLine")->isVisible());
        QTRY_COMPARE(program.rectOf("pages").bottom(), qreal(size.height()));
        const QRectF pageArea = program.rectOf("pages");
        for (const char *name : {"modeSwitch", "cycleDots", "dial", "resetButton", "playPauseButton", "skipButton",
                                 "justFiveButton", "dailyGoalCard", "goalReachedLine"}) {
            QTRY_VERIFY2(pageArea.contains(program.rectOf(name)), name);
        }
        QCOMPARE(program.item("timerFlickable")->property("contentY").toDouble(), 0.0);
        // Shown with a snack bar, the page keeps its place clear: the bar covers no card.
        program.item("timerScreen")->metaObject()->invokeMethod(program.item("timerScreen"), "chooseMode",
                                                                 Q_ARG(QVariant, true));
        QTRY_VERIFY(program.root->focusTimer()->openSession());
        program.root->focusTimer()->toggle();
        program.item("timerScreen")->metaObject()->invokeMethod(program.item("timerScreen"), "chooseMode",
                                                                 Q_ARG(QVariant, false));
        QQuickItem *snackBar = program.item("snackBar");
        QTRY_VERIFY(snackBar->property("shown").toBool());
        QTRY_VERIFY(!program.rectOf("dailyGoalCard").intersects(snackBar->mapRectToScene(
            QRectF(0, 0, snackBar->width(), snackBar->height()))));
        QTRY_VERIFY(program.rectOf("pages").contains(program.rectOf("dailyGoalCard")));
    }

    // A preference file read only in part: the window says where the file as it was is kept, in the language.
    void aFileReadInPartIsTold_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("opening");
        QTest::newRow("English") << "en" << QByteArray(R"({"thoughts":"[]","focus_winX":null})")
                                 << "Some of your saved data couldn't be read";
        QTest::newRow("French") << "fr" << QByteArray(R"({"thoughts":"[]","focus_winX":null})")
                                << QStringLiteral("Une partie de vos données enregistrées");
        QTest::newRow("nothing readable") << "en" << QByteArray(R"({"thoughts":"[]",)")
                                          << "Your saved data couldn't be read, so everything starts afresh";
    }
    void aFileReadInPartIsTold()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, file);
        QFETCH(QString, opening);
        InterfaceLanguage::apply(lang == u"fr" ? AppLang::fr : AppLang::en, nullptr);
        Program program(lang, {}, {}, file);
        QVERIFY(program.window);
        QQuickItem *message = program.item("windowMessage");
        QVERIFY(message);
        const QString text = message->property("text").toString();
        InterfaceLanguage::apply(AppLang::en, nullptr);
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(program.store.setAsidePath())), qPrintable(text));
        QVERIFY(!program.store.setAsidePath().isEmpty());
    }

    // The stats page scrolls when the window is low; its chart keeps a readable height.
    void statsPageScrolls()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->resize(800, 560);
        QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("navEntry1").center().toPoint());
        QTRY_VERIFY(program.item("statsFlickable"));
        QQuickItem *flick = program.item("statsFlickable");
        QTRY_VERIFY(flick->property("contentHeight").toDouble() > flick->height());
        QTRY_VERIFY(program.item("weekChart") && program.item("weekChart")->height() >= 200);
        // A turn of the wheel scrolls, and the scroll bar shows while it does.
        QQuickItem *scrollBar = program.item("statsScrollBar");
        QVERIFY(scrollBar);
        QVERIFY(!scrollBar->property("active").toBool());
        const auto turnTheWheel = [&] {
            const QPointF at = program.rectOf("statsFlickable").center();
            QWheelEvent wheel(at, program.window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(program.window, &wheel);
            return flick->property("contentY").toDouble() > 0;
        };
        // The page may still be settling into place just after it was shown.
        QTRY_VERIFY(turnTheWheel());
        QTRY_VERIFY(scrollBar->property("active").toBool() && scrollBar->isVisible()
                    && scrollBar->property("opacity").toDouble() > 0);
        // Page Down moves a page at a time and stops at the end.
        QTRY_VERIFY(!flick->property("moving").toBool());
        const double before = flick->property("contentY").toDouble();
        QTest::keyClick(program.window, Qt::Key_PageDown);
        QCOMPARE(flick->property("contentY").toDouble(),
                 std::min(before + flick->height() - 48, flick->property("contentHeight").toDouble() - flick->height()));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(program.window, Qt::Key_PageDown);
        QTRY_COMPARE(flick->property("contentY").toDouble(),
                     flick->property("contentHeight").toDouble() - flick->height());
        // At the end of the page its last part, the history map, shows whole.
        QVERIFY(program.rectOf("pages").contains(program.rectOf("historyMap")));
    }

    // Tab through the stats page in a small window: every item that takes the focus is scrolled into view,
    // the history map below the chart too.
    void statsPageFollowsTheKeyboardFocus()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->resize(800, 560);
        program.showPage(1);
        QQuickItem *flick = program.item("statsFlickable");
        QTRY_VERIFY(flick->property("contentHeight").toDouble() > flick->height() + 100);
        QTRY_COMPARE(flick->property("contentY").toDouble(), 0.0);
        QQuickItem *map = program.item("historyMap");
        QVERIFY(map);
        const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
        bool reachedMap = false;
        for (int i = 0; i < 30 && !reachedMap; ++i) {
            QTest::keyClick(program.window, Qt::Key_Tab);
            QQuickItem *focused = program.window->activeFocusItem();
            QVERIFY(focused);
            if (!focused->isAncestorOf(flick) && flick->isAncestorOf(focused)) {
                const auto rect = [focused] {
                    return focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
                };
                QTRY_VERIFY2(view.contains(rect()),
                             qPrintable(QString::fromLatin1(focused->metaObject()->className()) + u' '
                                        + QString::number(rect().y()) + u'+' + QString::number(rect().height())));
            }
            reachedMap = focused == map || map->isAncestorOf(focused);
        }
        QVERIFY(reachedMap);
        QVERIFY(flick->property("contentY").toDouble() > 0);
    }

    // The timer page shows the daily goal card over the program's own session log and settings.
    void timerPageShowsDailyGoal_data()
    {
        QTest::addColumn<int>("goalHours");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("progressText");
        QTest::newRow("open") << 8 << false << "2.2 / 8h";
        QTest::newRow("reached") << 2 << true << "2.2 / 2h";
    }

    void timerPageShowsDailyGoal()
    {
        QFETCH(int, goalHours);
        QFETCH(bool, reached);
        QFETCH(QString, progressText);
        // 130 minutes of work that started at midnight today.
        const QDateTime start(QDate::currentDate(), QTime(0, 0));
        const auto local = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); };
        const QString sessions = QStringLiteral(
                                     R"([{"id":"1","startTime":"%1","endTime":"%2","type":"work","completed":true}])")
                                     .arg(local(start), local(start.addSecs(130 * 60)));
        Program program(QStringLiteral("en"), QStringLiteral(R"(,"dailyGoalHours":%1)").arg(goalHours), sessions);
        QVERIFY(program.window);
        QQuickItem *card = program.item("dailyGoalCard");
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QTRY_COMPARE(card->property("todayMinutes").toDouble(), 130.0);
        QCOMPARE(card->property("reached").toBool(), reached);
        QVERIFY(program.item("goalProgressText"));
        QCOMPARE(program.item("goalProgressText")->property("text").toString(), progressText);
    }
};

QTEST_MAIN(HomeScreenTest)
#include "tst_homescreen.moc"
