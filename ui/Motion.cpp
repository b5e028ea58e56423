#include "Motion.h"

#include <QJSEngine>

Motion *Motion::instance()
{
    // Never deleted: engines of every test and the program's one share it until the process ends.
    static Motion *const motion = new Motion;
    return motion;
}

Motion *Motion::create(QQmlEngine *, QJSEngine *)
{
    Motion *motion = instance();
    QJSEngine::setObjectOwnership(motion, QJSEngine::CppOwnership);
    return motion;
}

void Motion::setReduced(bool reduced)
{
    if (m_reduced == reduced)
        return;
    m_reduced = reduced;
    emit reducedChanged();
}
