#pragma once

#include "DayTimer.h"

#include <functional>
#include <utility>

// A day timer fired by hand: `dueInMs` is what was asked for last.
struct ManualDayTimer final : DayTimer
{
    std::function<void()> callback;
    qint64 dueInMs = -1;
    int requests = 0;
    void startIn(qint64 ms, std::function<void()> cb) override
    {
        dueInMs = ms;
        callback = std::move(cb);
        ++requests;
    }
    // Runs the pending wake-up; false when none was asked for.
    bool fire()
    {
        if (!callback)
            return false;
        std::exchange(callback, {})();
        return true;
    }
};
