/*
 * Gives the Linux build the back end that LinuxPlayerBackend::locate() returns.
 */
#include "LinuxPlayerBackend.h"

std::unique_ptr<SoundPlayerBackend> createSystemPlayerBackend()
{
    return LinuxPlayerBackend::locate();
}
