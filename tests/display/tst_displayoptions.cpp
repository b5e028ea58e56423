/*
 * Checks how stored preferences, a probe's reply and the system's motion setting combine into the
 * renderer and the animations used. The tests write JSON to a temporary folder, open a store on it
 * and hand that store to a DisplayOptions, then compare what it reports. Where persistence
 * matters, the options object is destroyed, the store flushed and a second store opened on the
 * same path, so the values must have gone through the file. The probe tests run shell scripts as
 * child processes and wait for the finishing signal. The process environment and the shared Motion
 * instance outlive a single test, so tests that touch them must leave them as they found them.
 */
#include "DisplayOptions.h"
#include "ManualMotion.h"
#include "Motion.h"
#include "PreferenceStore.h"
#include "RendererKind.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

// The rendering and animations choices in a real store file, the renderer probe's reply read from real
// child processes, and the names of the renderers that draw on the processor.
class DisplayOptionsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The store's load completes on the event loop.
    static bool open(PreferenceStore &store)
    {
        // The wait has to run the event loop: blocking on the future straight away would stop the
        // very loop that completes it.
        QFuture<void> opened = store.open();
        if (!QTest::qWaitFor([&] { return opened.isFinished(); }, 5000))
            return false;
        // Already finished here, so this does not block; it rethrows an exception if the load
        // ended with one.
        opened.waitForFinished();
        return store.isOpen();
    }

    // A store in the temporary folder holding `json`, opened.
    std::unique_ptr<PreferenceStore> storeWith(const QByteArray &json, const QString &name)
    {
        // The folder is shared by all tests of the run, so each caller passes a name of its own; a
        // reused name would overwrite another test's file. A null result means the file could not
        // be written or the store did not open, and callers check it before use.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            return nullptr;
        // Closing pushes the buffered bytes to disk; the store opens the path separately and could
        // otherwise read an empty file.
        file.close();
        auto store = std::make_unique<PreferenceStore>(path);
        return open(*store) ? std::move(store) : nullptr;
    }

    // A shell script in the temporary folder that writes `output` and ends with `code`.
    QString script(const QString &name, const QByteArray &body)
    {
        // The body is run as given, so it decides both the output and the exit status, which is
        // that of its last command unless it calls exit. An empty path is returned when the file
        // cannot be created.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\n" + body + "\n");
        // Closed before anyone runs it: the text must be on disk, and Linux refuses to execute a
        // file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void softwareRenderersAreKnownByName_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("swrast") << "Mesa DRI swrast" << true;
        QTest::newRow("swiftshader") << "Google SwiftShader" << true;
        QTest::newRow("warp") << "Microsoft Basic Render Driver" << true;
        QTest::newRow("gdi") << "GDI Generic" << true;
        QTest::newRow("intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        // A hardware name that also contains "LLVM 15.0.6", as the llvmpipe row does: matching on
        // "LLVM" alone would wrongly call it software.
        QTest::newRow("amd") << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)" << false;
        QTest::newRow("virgl") << "virgl (Intel(R) UHD Graphics)" << false;
    }
    void softwareRenderersAreKnownByName()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(isSoftwareRenderer(renderer), software);
    }

    void probeRepliesAreReadOnlyInTheirOwnForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("software");
        QTest::newRow("software") << QByteArray("kind=software\nrenderer=llvmpipe\n") << true << true;
        // The line end after the name is optional, while the one between the two lines separates
        // them.
        QTest::newRow("gpu, no last line end") << QByteArray("kind=gpu\nrenderer=Radeon") << true << false;
        QTest::newRow("empty name") << QByteArray("kind=gpu\nrenderer=\n") << true << false;
        // For rows that are not readable the software column is only a filler; the test compares
        // it only when there is a reply.
        QTest::newRow("other kind") << QByteArray("kind=fast\nrenderer=x\n") << false << false;
        QTest::newRow("a third line") << QByteArray("kind=gpu\nrenderer=x\nmore\n") << false << false;
        QTest::newRow("control character") << QByteArray("kind=gpu\nrenderer=a\tb\n") << false << false;
        // The bytes 0xff and 0xfe never occur in valid UTF-8, so the reply is refused as a whole
        // rather than kept with replacement characters.
        QTest::newRow("bad UTF-8") << QByteArray("kind=gpu\nrenderer=\xff\xfe\n") << false << false;
        // 201 characters of name make a reply of only 219 bytes, so this row is about the name's
        // length; the next one, at 5018 bytes, is about the whole reply.
        QTest::newRow("name too long") << "kind=gpu\nrenderer=" + QByteArray(201, 'x') << false << false;
        QTest::newRow("over the size limit") << "kind=gpu\nrenderer=" + QByteArray(5000, 'x') << false << false;
        QTest::newRow("nothing") << QByteArray() << false << false;
    }
    void probeRepliesAreReadOnlyInTheirOwnForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(bool, software);
        const std::optional<ProbeReply> reply = parseProbeReply(bytes);
        QCOMPARE(reply.has_value(), readable);
        if (reply) {
            QCOMPARE(reply->software, software);
            // The round trip compares parsed values, not bytes, so the row without a last line end
            // passes as well.
            QCOMPARE(parseProbeReply(encodeProbeReply(*reply)), reply);
        }
    }

    void theRendererFollowsTheChoiceAndTheLastProbe_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("rendering");
        QTest::addColumn<bool>("software");
        // In a raw string the \n stays as two characters, which is the JSON escape; parsing the
        // JSON turns it into the real line end the reply needs.
        const QByteArray soft = R"("rendererProbe":"kind=software\nrenderer=llvmpipe\n")";
        const QByteArray gpu = R"("rendererProbe":"kind=gpu\nrenderer=Radeon\n")";
        QTest::newRow("nothing stored") << QByteArray("{}") << int(DisplayOptions::Automatic) << false;
        QTest::newRow("automatic, software probed") << "{" + soft + "}" << int(DisplayOptions::Automatic) << true;
        QTest::newRow("automatic, gpu probed") << "{" + gpu + "}" << int(DisplayOptions::Automatic) << false;
        QTest::newRow("gpu chosen, software probed") << R"({"rendering":"gpu",)" + soft + "}"
                                                     << int(DisplayOptions::Gpu) << false;
        QTest::newRow("software chosen, gpu probed") << R"({"rendering":"software",)" + gpu + "}"
                                                     << int(DisplayOptions::Software) << true;
        // An unknown name counts as Automatic, and the stored probe then decides: software was
        // probed, so software is expected.
        QTest::newRow("unknown choice") << R"({"rendering":"fastest",)" + soft + "}"
                                        << int(DisplayOptions::Automatic) << true;
        QTest::newRow("choice not a name") << QByteArray(R"({"rendering":2,)" + soft + "}")
                                           << int(DisplayOptions::Automatic) << true;
        QTest::newRow("probe not text") << QByteArray(R"({"rendering":"software","rendererProbe":7})")
                                        << int(DisplayOptions::Software) << true;
        // The renderer line is absent, so the reply does not parse and counts as no probe at all;
        // Automatic without a probe gives the graphics renderer.
        QTest::newRow("unreadable probe") << QByteArray(R"({"rendererProbe":"kind=software"})")
                                          << int(DisplayOptions::Automatic) << false;
    }
    void theRendererFollowsTheChoiceAndTheLastProbe()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, rendering);
        QFETCH(bool, software);
        const auto store = storeWith(stored, QString::fromLatin1(QTest::currentDataTag()) + ".json");
        QVERIFY(store);
        DisplayOptions options(store.get(), nullptr);
        QCOMPARE(options.rendering(), rendering);
        QCOMPARE(DisplayOptions::chooseSoftware(options.rendering(), std::optional<ProbeReply>(
                                                    options.probed() ? std::optional<ProbeReply>(ProbeReply{
                                                                           options.probedSoftware(),
                                                                           options.probedRenderer()})
                                                                     : std::nullopt)),
                 software);
        // Read early from the file's values, on the loading thread at start-up, the choice is the same; a
        // renderer named by the environment goes first.
        const std::optional<PreferenceValues> values = parsePreferenceFile(stored);
        QVERIFY(values);
        // Keeps unset apart from set but empty, so that the guard can put back exactly what was
        // there.
        const std::optional<QByteArray> named
            = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ? std::optional(qgetenv("QT_QUICK_BACKEND")) : std::nullopt;
        // A failing QCOMPARE or QVERIFY returns from the function at once; the guard still
        // restores the variable, so later rows do not inherit it.
        const auto restore = qScopeGuard([&named] {
            if (named)
                qputenv("QT_QUICK_BACKEND", *named);
            else
                qunsetenv("QT_QUICK_BACKEND");
        });
        // Must be cleared first, since a value from the test run would override the stored choice
        // being checked.
        qunsetenv("QT_QUICK_BACKEND");
        QCOMPARE(DisplayOptions::softwareChosenIn(*values), software);
        // Expected to win in every row, even where the stored choice is "gpu".
        qputenv("QT_QUICK_BACKEND", "software");
        QVERIFY(DisplayOptions::softwareChosenIn(*values));
    }

    void choicesAreKeptAcrossStarts()
    {
        const auto store = storeWith("{}", "kept.json");
        QVERIFY(store);
        {
            DisplayOptions options(store.get(), nullptr);
            options.setRendering(DisplayOptions::Software);
            options.setAnimations(DisplayOptions::Reduced);
            // Out of range: ignored.
            options.setRendering(7);
            // Had either out-of-range value been taken, the comparisons after reopening would not
            // find Software and Reduced.
            options.setAnimations(-1);
        }
        store->flush();
        PreferenceStore reopened(m_dir.filePath("kept.json"));
        QVERIFY(open(reopened));
        DisplayOptions options(&reopened, nullptr);
        QCOMPARE(options.rendering(), int(DisplayOptions::Software));
        QCOMPARE(options.animations(), int(DisplayOptions::Reduced));
    }

    void motionIsReducedByTheChoiceOrTheSystem()
    {
        const auto store = storeWith("{}", "motion.json");
        QVERIFY(store);
        // Declared before the options that point to it, so it is destroyed after them.
        ManualMotion system;
        DisplayOptions options(store.get(), &system);
        // The four expected signals: the system turning on (reduced), On (not reduced), Reduced
        // (reduced), and System with the system now off (not reduced). The system's changes under
        // On and under Reduced leave the outcome alone and add none.
        QSignalSpy changes(&options, &DisplayOptions::reducedMotionChanged);
        QVERIFY(!options.reducedMotion());
        QVERIFY(!Motion::instance()->reduced());

        // System: follows the system, and Motion with it.
        system.set(true);
        QVERIFY(options.reducedMotion());
        QVERIFY(Motion::instance()->reduced());
        // On: animations whatever the system says.
        options.setAnimations(DisplayOptions::On);
        QVERIFY(!options.reducedMotion());
        QVERIFY(!Motion::instance()->reduced());
        system.set(false);
        system.set(true);
        QVERIFY(!options.reducedMotion());
        // Reduced: none whatever the system says.
        options.setAnimations(DisplayOptions::Reduced);
        // Turned off while Reduced hides it, so the return to System below has to read the
        // system's present value, not an earlier one.
        system.set(false);
        QVERIFY(options.reducedMotion());
        QVERIFY(Motion::instance()->reduced());
        options.setAnimations(DisplayOptions::System);
        QVERIFY(!Motion::instance()->reduced());
        // One notification per change of the outcome, none for a change that kept it.
        QCOMPARE(changes.count(), 4);
    }

    void theProbesReplyIsKeptForTheNextStart_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("kept");
        QTest::newRow("software") << QByteArray(R"(printf 'kind=software\nrenderer=llvmpipe (LLVM 15)\n')") << true
                                  << "llvmpipe (LLVM 15)";
        QTest::newRow("gpu") << QByteArray(R"(printf 'kind=gpu\nrenderer=Radeon\n')") << true << "Radeon";
        // The output alone would parse; the exit status of 2 is what makes the probe fail.
        QTest::newRow("failed") << QByteArray(R"(printf 'kind=gpu\nrenderer=Radeon\n'; exit 2)") << false << "";
        QTest::newRow("unreadable") << QByteArray("echo hello") << false << "";
        // The script never ends by itself, so the probe has to give up on it within the ten
        // seconds the test waits.
        QTest::newRow("endless output") << QByteArray("yes kind=gpu") << false << "";
    }
    void theProbesReplyIsKeptForTheNextStart()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, kept);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const auto store = storeWith("{}", name + ".json");
        QVERIFY(store);
        const QString program = script(name + ".sh", body);
        {
            DisplayOptions options(store.get(), nullptr);
            QSignalSpy finished(&options, &DisplayOptions::probeFinished);
            options.startProbe(program, {});
            // The spy's wait counts only signals that arrive after it begins, so the result has to
            // come from the event loop, not from inside startProbe.
            QVERIFY(finished.wait(10000));
            QCOMPARE(finished.constFirst().constFirst().toBool(), ok);
            QCOMPARE(options.probedRenderer(), kept);
        }
        store->flush();
        PreferenceStore reopened(m_dir.filePath(name + ".json"));
        QVERIFY(open(reopened));
        DisplayOptions next(&reopened, nullptr);
        // A failed probe leaves nothing behind: the next start sees no probe and an empty name.
        QCOMPARE(next.probed(), ok);
        QCOMPARE(next.probedRenderer(), kept);
    }

    void aProbeThatCannotStartIsTold()
    {
        // Neither a store nor a motion source is given; a probe must be able to run and report
        // without them.
        DisplayOptions options(nullptr, nullptr);
        QSignalSpy finished(&options, &DisplayOptions::probeFinished);
        options.startProbe(m_dir.filePath("no-such-program"), {});
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);
        QVERIFY(!options.probed());
    }
};

// The tests need an event loop for the store, the signals and the child processes, but no display.
QTEST_GUILESS_MAIN(DisplayOptionsTest)
#include "tst_displayoptions.moc"
