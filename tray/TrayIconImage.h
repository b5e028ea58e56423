#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <optional>

// The tray icon's picture: a disc in the phase's colour, the ring of what is left around it and the minutes
// in its middle, drawn at the size asked for (the tray's size times its device pixel ratio).
namespace TrayIconImage {

struct Look
{
    int phase = 0;    // SessionType index
    int state = 0;    // TrayStatus::State
    bool open = false;
    int minutes = 0;  // 0 to 99999
    int permille = 0; // 0 to 1000
    friend bool operator==(const Look &, const Look &) = default;
};

// The size drawn when none is asked for: the largest a tray shows (32 logical pixels at 200 %).
constexpr int defaultSize = 64;

[[nodiscard]] QString providerId();
// The image id of a picture, and back; an id that is not one of ours reads as nothing.
[[nodiscard]] QString idOf(const Look &look);
[[nodiscard]] std::optional<Look> lookOf(const QString &id);
// The text in the middle: the minutes up to 99, then whole hours ("2h"); a check mark at a phase end.
[[nodiscard]] QString centreText(const Look &look);
[[nodiscard]] QImage render(const Look &look, int pixels);

// Serves "image://orlisktray/<id>" to the tray icon.
class Provider final : public QQuickImageProvider
{
public:
    Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace TrayIconImage
