#include "LocalZoneCache.h"

namespace {

constexpr qint64 msPerDay = 86'400'000;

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

QDateTime LocalZoneCache::fromLocal(QDate date, QTime time)
{
    const int offset = localDayOffset(date);
    if (offset == mixed)
        return QDateTime(date, time);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

qint64 LocalZoneCache::epochMsFromLocal(QDate date, int msOfDay)
{
    const int offset = localDayOffset(date);
    if (offset == mixed)
        return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msOfDay)).toMSecsSinceEpoch();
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
