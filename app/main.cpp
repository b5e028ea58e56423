#include "AppStartup.h"
#include "GuardedApplication.h"
#include "QmlPlugins.h"
#include "RendererProbe.h"

int main(int argc, char *argv[])
{
    // The renderer probe's own short run: no window, no instance check, nothing stored.
    if (isRendererProbeLaunch(argc, argv))
        return runRendererProbe(argc, argv);
    GuardedApplication app(argc, argv);
    return runApplication(app);
}
