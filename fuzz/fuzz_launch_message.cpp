// The message a later launch sends to the running instance. Any bytes must decode to arguments or to
// nothing, without a fault and within the size limit; arguments a launch sends must arrive unchanged.

#include "FuzzSupport.h"

#include "LaunchMessage.h"
#include "SingleInstanceLimits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // As received.
    const std::optional<QStringList> decoded = decodeLaunchMessage(bytes);
    if (size > kMaxLaunchMessageBytes)
        FUZZ_CHECK(!decoded);

    // As sent: the input, split at zero bytes, taken as the arguments of a launch.
    QStringList arguments;
    for (const QByteArray &part : bytes.split('\0'))
        arguments.append(QString::fromUtf8(part));
    const bool exact = std::none_of(arguments.cbegin(), arguments.cend(), fuzzsupport::holdsByteOrderMark);
    const QByteArray message = encodeLaunchMessage(arguments);
    if (exact && std::size_t(message.size()) <= kMaxLaunchMessageBytes)
        FUZZ_CHECK(decodeLaunchMessage(message) == std::optional(arguments));
    return 0;
}
