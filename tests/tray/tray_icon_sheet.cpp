// Draws the tray icon's pictures into one sheet for looking at them: each phase and state at the sizes a
// tray asks for at 100 % and 200 %, on a light and on a dark bar.
#include "TrayIconImage.h"

#include <QGuiApplication>
#include <QPainter>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    using TrayIconImage::Look;
    // Work running with 12 left, paused; a short break with 4 left; a long break at its end; an open
    // session at 47 and 125 minutes.
    const QList<Look> looks = {Look{0, 1, false, 12, 480}, Look{0, 2, false, 12, 480}, Look{1, 1, false, 4, 400},
                               Look{2, 0, false, 30, 1000}, Look{2, 3, false, 0, 0}, Look{0, 1, true, 47, 783},
                               Look{0, 1, true, 125, 83}};
    const QList<int> sizes = {16, 22, 32, 44, 64};
    const int cell = 76;
    QImage sheet(cell * int(looks.size()), cell * int(sizes.size()) * 2, QImage::Format_ARGB32);
    QPainter p(&sheet);
    p.fillRect(0, 0, sheet.width(), sheet.height() / 2, QColor(0xF3, 0xF3, 0xF3));
    p.fillRect(0, sheet.height() / 2, sheet.width(), sheet.height() / 2, QColor(0x20, 0x20, 0x20));
    for (int bar = 0; bar < 2; ++bar)
        for (int row = 0; row < sizes.size(); ++row)
            for (int column = 0; column < looks.size(); ++column) {
                const QImage icon = TrayIconImage::render(looks[column], sizes[row]);
                const int top = (bar * int(sizes.size()) + row) * cell;
                p.drawImage(column * cell + (cell - icon.width()) / 2, top + (cell - icon.height()) / 2, icon);
            }
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
