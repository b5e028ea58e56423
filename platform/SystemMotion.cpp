/*
 * Holds the reduced-motion flag, false until setReduced is told otherwise, and signals only real
 * changes.
 */
#include "SystemMotion.h"

SystemMotion::SystemMotion(QObject *parent)
    : QObject(parent)
{
    watch();
}

SystemMotion::SystemMotion(Unwatched, QObject *parent)
    : QObject(parent)
{
}

void SystemMotion::setReduced(bool reduced)
{
    if (m_reduced == reduced)
        return;
    m_reduced = reduced;
    emit reducedChanged();
}
