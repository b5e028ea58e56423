/*
 * Turns local clock readings into instants and instants into local readings, asking for the zone's
 * offset when a day is first met and remembering the answer. Readings are looked up by their local
 * day and instants by their UTC day, because those are the days known before the conversion. A day
 * whose first and last millisecond differ in offset is stored as `mixed` and sent to a slower,
 * exact conversion; other days need only plain arithmetic.
 */
#include "LocalZoneCache.h"

#include <algorithm>

namespace {

constexpr qint64 msPerDay = 86'400'000;

// Rounds down where C++ division rounds toward zero, so that times before 1970 fall in the right
// day: -1 ms gives quotient 0 and remainder -1, hence day -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

int LocalZoneCache::localDayOffset(QDate date)
{
    const qint64 day = date.toJulianDay();
    const auto it = m_localDays.constFind(day);
    if (it != m_localDays.constEnd())
        return *it;
    const int first = QDateTime(date, QTime(0, 0)).offsetFromUtc();
    const int last = QDateTime(date, QTime(23, 59, 59, 999)).offsetFromUtc();
    const int offset = first == last ? first : mixed;
    m_localDays.insert(day, offset);
    return offset;
}

int LocalZoneCache::utcDayOffset(qint64 utcDay)
{
    const auto it = m_utcDays.constFind(utcDay);
    if (it != m_utcDays.constEnd())
        return *it;
    const qint64 start = utcDay * msPerDay;
    const int first = QDateTime::fromMSecsSinceEpoch(start).offsetFromUtc();
    const int last = QDateTime::fromMSecsSinceEpoch(start + msPerDay - 1).offsetFromUtc();
    const int offset = first == last ? first : mixed;
    m_utcDays.insert(utcDay, offset);
    return offset;
}

qint64 LocalZoneCache::changingDayEpochMs(QDate date, int msOfDay)
{
    // Qt leaves a reading in a repeated hour to the C library, whose answer depends on the conversion made
    // before it, and makes one in a skipped hour invalid; both are decided here from the offsets in force
    // a day before and a day after the reading, which only instants (never ambiguous) are asked for.
    const qint64 wall = (date.toJulianDay() - 2440588) * msPerDay + msOfDay;
    const auto offsetAt = [](qint64 ms) { return qint64(QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc()) * 1000; };
    const qint64 before = offsetAt(wall - msPerDay);
    const qint64 after = offsetAt(wall + msPerDay);
    const qint64 withBefore = wall - before;
    const qint64 withAfter = wall - after;
    // An offset holds when the instant it leads to really has it. With +01:00 changing to +02:00
    // at 02:00, neither holds for 02:30: the last line then returns 01:30 UTC, which the clock
    // shows as 03:30.
    const bool beforeHolds = offsetAt(withBefore) == before;
    const bool afterHolds = offsetAt(withAfter) == after;
    // Both hold in a repeated hour, where the smaller instant is the first occurrence, and also
    // when the offsets are equal.
    if (beforeHolds && afterHolds)
        return std::min(withBefore, withAfter);
    if (afterHolds)
        return withAfter;
    return withBefore;
}

QDateTime LocalZoneCache::fromLocal(QDate date, QTime time)
{
    const int offset = localDayOffset(date);
    if (offset == mixed)
        return QDateTime::fromMSecsSinceEpoch(changingDayEpochMs(date, time.msecsSinceStartOfDay()));
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

qint64 LocalZoneCache::epochMsFromLocal(QDate date, int msOfDay)
{
    const int offset = localDayOffset(date);
    if (offset == mixed)
        return changingDayEpochMs(date, msOfDay);
    return (date.toJulianDay() - 2440588) * msPerDay + msOfDay - qint64(offset) * 1000;
}

LocalZoneCache::Reading LocalZoneCache::toLocal(const QDateTime &dateTime)
{
    if (dateTime.timeSpec() == Qt::LocalTime)
        return {dateTime.date(), dateTime.time()};
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    const int offset = utcDayOffset(floorDiv(ms, msPerDay));
    if (offset == mixed) {
        const QDateTime local = dateTime.toLocalTime();
        return {local.date(), local.time()};
    }
    if (dateTime.offsetFromUtc() == offset)
        return {dateTime.date(), dateTime.time()};
    const qint64 wall = ms + qint64(offset) * 1000;
    const qint64 day = floorDiv(wall, msPerDay);
    return {QDate::fromJulianDay(day + 2440588), QTime::fromMSecsSinceStartOfDay(int(wall - day * msPerDay))};
}
