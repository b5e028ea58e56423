#pragma once

#include <QObject>

// The operating system's choice to reduce animations, watched: `reducedChanged` follows a change made while
// the program runs. Windows: "Show animations in Windows" (the client-area animation setting). Linux: the
// desktop portal's "reduced-motion", else the desktop's "enable-animations" read through the portal. Where
// the system says nothing, animations are on.
class SystemMotion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

public:
    explicit SystemMotion(QObject *parent = nullptr);
    ~SystemMotion() override;

    [[nodiscard]] bool reduced() const { return m_reduced; }

signals:
    void reducedChanged();

protected:
    // For stand-ins: follows nothing until told by setReduced.
    struct Unwatched {};
    SystemMotion(Unwatched, QObject *parent);
    // For the OS files and for stand-ins.
    void setReduced(bool reduced);

private:
    // Each OS file: starts following the system's setting (and reads it, at once or soon).
    void watch();
    // The Windows file: reads the setting now.
    void read();

    bool m_reduced = false;
    struct Watcher;
    Watcher *m_watcher = nullptr;
};
