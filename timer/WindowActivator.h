#pragma once

#include <functional>

// Brings the main window forward: restored when minimised, shown, focused. `done` runs exactly once,
// when that is done or could not be done.
class WindowActivator
{
public:
    virtual ~WindowActivator() = default;
    virtual void bringToFront(std::function<void()> done) = 0;
};
