/*
 * Matches renderer names against known software rasterisers, and turns a probe reply into two
 * lines of text and back. The writer cuts and cleans the name first, so that the strict reader
 * accepts it.
 */
#include "RendererKind.h"

#include <QList>
#include <QStringDecoder>

#include <array>

bool isSoftwareRenderer(QStringView renderer)
{
    static constexpr std::array names = {
        u"llvmpipe", u"softpipe", u"swrast", u"software rasterizer", u"swiftshader", u"lavapipe",
        u"microsoft basic render driver", u"gdi generic",
    };
    for (const char16_t *name : names) {
        if (renderer.contains(QStringView(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QByteArray encodeProbeReply(const ProbeReply &reply)
{
    QString name = reply.renderer.left(maxRendererNameLength);
    // A line break left in the name would make a third line, which parseProbeReply() refuses.
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return QByteArray(reply.software ? "kind=software\n" : "kind=gpu\n") + "renderer=" + name.toUtf8() + '\n';
}

std::optional<ProbeReply> parseProbeReply(const QByteArray &bytes)
{
    if (bytes.size() > maxProbeReplyBytes)
        return std::nullopt;
    QByteArray text = bytes;
    // Only one line end is dropped: a second would leave an empty third line, and the reply is
    // refused.
    if (text.endsWith('\n'))
        text.chop(1);
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 2 || !lines.at(1).startsWith("renderer="))
        return std::nullopt;
    ProbeReply reply;
    if (lines.at(0) == "kind=software")
        reply.software = true;
    else if (lines.at(0) != "kind=gpu")
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Skips the 9 bytes of "renderer="; the assignment runs the decoding, so hasError() counts
    // only after it.
    reply.renderer = utf8.decode(lines.at(1).mid(9));
    if (utf8.hasError() || reply.renderer.size() > maxRendererNameLength)
        return std::nullopt;
    for (const QChar c : reply.renderer) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return reply;
}
