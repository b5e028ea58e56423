/*
 * Holds the current dark flag and emits darkChanged only when the value differs. The flag is set
 * before watch() runs, so later reports are compared with a real starting value.
 */
#include "SystemColorScheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

SystemColorScheme::SystemColorScheme(QObject *parent)
    : QObject(parent)
    , m_dark(initialDark())
{
    watch();
}

bool SystemColorScheme::paletteIsDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    // Lightness runs from 0 to 255, so a window colour of 127 is dark and 128 is light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void SystemColorScheme::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
