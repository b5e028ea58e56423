#include "AppStartup.h"
#include "QmlPlugins.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    return runApplication(app);
}
