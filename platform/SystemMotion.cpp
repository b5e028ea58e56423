#include "SystemMotion.h"

SystemMotion::SystemMotion(QObject *parent)
    : QObject(parent)
{
    watch();
}

void SystemMotion::setReduced(bool reduced)
{
    if (m_reduced == reduced)
        return;
    m_reduced = reduced;
    emit reducedChanged();
}
