#pragma once

#include "SystemMotion.h"

// The system's choice to reduce animations, set by hand.
class ManualMotion : public SystemMotion
{
public:
    explicit ManualMotion(QObject *parent = nullptr)
        : SystemMotion(Unwatched{}, parent)
    {
    }
    void set(bool reduced) { setReduced(reduced); }
};
