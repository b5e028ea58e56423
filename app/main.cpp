#include "AppStartup.h"
#include "GuardedApplication.h"
#include "QmlPlugins.h"

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    return runApplication(app);
}
