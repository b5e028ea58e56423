#pragma once

#include "Clock.h"

// The machine's local time, to the microsecond.
class SystemClock final : public Clock
{
public:
    [[nodiscard]] LocalTime now() const override;
};
