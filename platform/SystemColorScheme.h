#pragma once

#include <QObject>

// The operating system's light or dark setting, watched: `darkChanged` follows a change made while the
// program runs. Where the system says nothing, the application palette decides.
class SystemColorScheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    explicit SystemColorScheme(QObject *parent = nullptr);
    ~SystemColorScheme() override;

    [[nodiscard]] bool dark() const { return m_dark; }

signals:
    void darkChanged();

private:
    // What the application palette says (the fallback where the system says nothing).
    [[nodiscard]] static bool paletteIsDark();
    // Each OS file: the system's setting as it can be read at once, else the palette's.
    [[nodiscard]] static bool initialDark();
    // Each OS file: starts following the system's setting.
    void watch();
    void setDark(bool dark);

    bool m_dark = false;
    struct Watcher;
    Watcher *m_watcher = nullptr;
};
