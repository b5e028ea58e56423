#pragma once

#include <QLatin1String>
#include <QQuickItem>

// The item named `name` below `under`, searched through the visual item tree (which also holds the items that
// repeaters and loaders make); null when there is none.
inline QQuickItem *findItem(QQuickItem *under, QLatin1String name)
{
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
