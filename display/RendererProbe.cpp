/*
 * Recognises a probe launch and runs it, with the outcome as exit code: 0 for a reply written, 2
 * for no renderer told, 3 for a failed write.
 */
#include "RendererProbe.h"

#include "DisplayLog.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

bool isRendererProbeLaunch(int argc, char **argv)
{
    return argc == 2 && std::strcmp(argv[1], rendererProbeArgument) == 0;
}

int runRendererProbe(int &argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::optional<ProbeReply> reply = probePlatformRenderer();
    if (!reply) {
        qCWarning(lcDisplay) << "the renderer probe could not tell the renderer";
        return 2;
    }
    const QByteArray out = encodeProbeReply(*reply);
    // Output is buffered, so a failed write may show only at the flush.
    if (std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout) != std::size_t(out.size())
        || std::fflush(stdout) != 0) {
        qCWarning(lcDisplay) << "the renderer probe could not write its reply";
        return 3;
    }
    return 0;
}
