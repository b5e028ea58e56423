#pragma once

#include <QtGlobal>

#include <functional>

// A periodic timer on the event loop of the thread that owns it.
//
// `start` replaces whatever schedule ran before: from then on `callback` runs once per `periodMicros`,
// the first time one period after the call, until `stop` or the next `start`. Both may be called from
// inside the callback. Ticks that fall due while the event loop could not run (the machine asleep, the
// program frozen) are not caught up: one late tick runs, then the schedule goes on.
class Ticker
{
public:
    virtual ~Ticker() = default;
    virtual void start(qint64 periodMicros, std::function<void()> callback) = 0;
    virtual void stop() = 0;
};
