/*
 * Returns a failure text for every file, whatever its path or publisher.
 */
#include "PublisherCheck.h"

QString SystemPublisherCheck::verify(const QString &, const QString &publisher) const
{
    return QStringLiteral("no code-signature check on this system for the publisher %1").arg(publisher);
}
