/*
 * Splits epoch microseconds by rounding down, so -1 becomes -1 ms plus 999.
 */
#include "LocalTime.h"

LocalTime LocalTime::fromEpochMicros(qint64 us)
{
    qint64 ms = us / 1000;
    qint64 rest = us % 1000;
    if (rest < 0) {
        rest += 1000;
        --ms;
    }
    return {QDateTime::fromMSecsSinceEpoch(ms), int(rest)};
}
