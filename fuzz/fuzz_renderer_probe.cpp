// The renderer probe's reply, as read from the probe's process and from the store ("rendererProbe"). Any
// bytes must read as a reply or as nothing, without a fault and within the size limit; a reply read back
// from what the program writes for it is the same reply.

#include "FuzzSupport.h"

#include "RendererKind.h"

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
    const std::optional<ProbeReply> reply = parseProbeReply(bytes);
    if (size > std::size_t(maxProbeReplyBytes))
        FUZZ_CHECK(!reply);
    if (reply) {
        FUZZ_CHECK(reply->renderer.size() <= maxRendererNameLength);
        FUZZ_CHECK(parseProbeReply(encodeProbeReply(*reply)) == reply);
    }
    // Any name the program is given is written in a form it reads back, control characters made spaces.
    const ProbeReply made{.software = size % 2 == 0, .renderer = QString::fromUtf8(bytes).left(maxRendererNameLength)};
    const std::optional<ProbeReply> back = parseProbeReply(encodeProbeReply(made));
    FUZZ_CHECK(back.has_value());
    return 0;
}
