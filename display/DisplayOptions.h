#pragma once

#include "PreferenceStore.h"
#include "RendererKind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PreferenceStore;
class QProcess;
class QQmlEngine;
class QJSEngine;
class QQuickWindow;
class SystemMotion;

// How the window is drawn and how much it moves: the "Rendering" and "Animations" choices, kept in the
// preference store under "rendering" and "animations", and what the renderer probe found (under
// "rendererProbe").
//
// Rendering: on Automatic the scene graph's software renderer draws where the only graphics renderer is one
// that draws on the processor, as the probe of an earlier run found; GPU and Software force one or the
// other. The choice is made before the first window and holds for the run: a change takes effect at the
// next start. The probe runs after the first frame, in a process of its own, and its reply is kept for the
// next start.
//
// Animations: System follows the operating system's choice to reduce them; Reduced makes every change
// instant (no breathing, pulsing or easing), and sets Motion.reduced for every screen.
//
// One instance is the program's (made at start-up); QML sees it as the singleton DisplayOptions. Without
// one, QML gets a stand-alone instance with the defaults.
class DisplayOptions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int rendering READ rendering WRITE setRendering NOTIFY renderingChanged)
    Q_PROPERTY(int animations READ animations WRITE setAnimations NOTIFY animationsChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
    Q_PROPERTY(bool softwareInUse READ softwareInUse NOTIFY softwareInUseChanged)
    Q_PROPERTY(bool probed READ probed NOTIFY probeChanged)
    Q_PROPERTY(bool probedSoftware READ probedSoftware NOTIFY probeChanged)
    Q_PROPERTY(QString probedRenderer READ probedRenderer NOTIFY probeChanged)

public:
    enum Rendering { Automatic = 0, Gpu = 1, Software = 2 };
    Q_ENUM(Rendering)
    enum Animations { System = 0, On = 1, Reduced = 2 };
    Q_ENUM(Animations)

    // Reads the choices and the last probe from `store` (may be null: the defaults, kept in memory only);
    // follows `systemMotion` (may be null: the system never reduces).
    DisplayOptions(PreferenceStore *store, SystemMotion *systemMotion, QObject *parent = nullptr);
    ~DisplayOptions() override;

    static DisplayOptions *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    [[nodiscard]] int rendering() const { return m_rendering; }
    void setRendering(int rendering);
    [[nodiscard]] int animations() const { return m_animations; }
    void setAnimations(int animations);
    [[nodiscard]] bool reducedMotion() const;
    [[nodiscard]] bool softwareInUse() const { return m_softwareInUse; }
    [[nodiscard]] bool probed() const { return m_probe.has_value(); }
    [[nodiscard]] bool probedSoftware() const { return m_probe && m_probe->software; }
    [[nodiscard]] QString probedRenderer() const { return m_probe ? m_probe->renderer : QString(); }

    // Whether the scene graph's software renderer draws, for a rendering choice and the last probe.
    [[nodiscard]] static bool chooseSoftware(int rendering, const std::optional<ProbeReply> &probe);
    // The same choice, from the values of a preference file just read (on any thread), with the environment's
    // renderer first as `applyBeforeWindow()` takes it: whether the software renderer will draw.
    [[nodiscard]] static bool softwareChosenIn(const PreferenceValues &values);
    // Picks the scene graph's renderer for the run; before any window exists. A renderer named by the
    // environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left as it is.
    void applyBeforeWindow();
    // Once `window` has shown its first frame, starts `program` with `arguments` (the program's own
    // executable with the probe's argument), and keeps its reply. `done` runs when it ended either way.
    void probeAfterFirstFrame(QQuickWindow *window, const QString &program, const QStringList &arguments);
    // Starts the probe now.
    void startProbe(const QString &program, const QStringList &arguments);

    // The longest the probe may take.
    static constexpr int probeTimeLimitMs = 15000;

signals:
    void renderingChanged();
    void animationsChanged();
    void reducedMotionChanged();
    void softwareInUseChanged();
    void probeChanged();
    // The probe ended: with a reply (kept) or without.
    void probeFinished(bool ok);

private:
    void updateMotion();
    void probeEnded(bool ok);

    PreferenceStore *m_store;
    QPointer<SystemMotion> m_systemMotion;
    int m_rendering = Automatic;
    int m_animations = System;
    bool m_softwareInUse = false;
    bool m_lastReduced = false;
    std::optional<ProbeReply> m_probe;
    QProcess *m_process = nullptr;
    QByteArray m_reply;
};
