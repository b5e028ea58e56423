#pragma once

#include "Clock.h"
#include "SteadyClock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>
#include <utility>

// A local time on the given day and clock reading.
inline LocalTime localAt(QDate date, QTime time, int micros = 0)
{
    return LocalTime{QDateTime(date, time), micros};
}

// The wall clock, moved by hand: shows `current` until a test sets it or lets time pass.
struct FakeClock final : Clock
{
    LocalTime current;
    explicit FakeClock(LocalTime at) : current(std::move(at)) {}
    [[nodiscard]] LocalTime now() const override { return current; }
    void advanceSeconds(qint64 s) { current = current.addSeconds(s); }
};

// A steady clock moved by hand: what passes for the machine, asleep or not, whatever the wall clock shows.
struct FakeSteadyClock final : SteadyClock
{
    std::int64_t us = 7'000'000'123; // the system has been up for a while
    [[nodiscard]] std::int64_t nowMicros() const override { return us; }
    void advanceSeconds(qint64 s) { us += s * 1'000'000; }
};
