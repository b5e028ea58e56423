/*
 * Passes the path, with native separators, and the publisher to the Authenticode check; an empty
 * result means both signature and name hold.
 */
#include "PublisherCheck.h"

#include "Authenticode.h"

#include <QDir>

QString SystemPublisherCheck::verify(const QString &path, const QString &publisher) const
{
    return QString::fromStdWString(verifyAuthenticodePublisher(QDir::toNativeSeparators(path).toStdWString(),
                                                               publisher.toStdWString()));
}
