#pragma once

#include "LocalTime.h"

// Where the program reads the present local time. Tests give a clock they move by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual LocalTime now() const = 0;
};
