/*
 * Gives the Windows build the PowerShell back end with its default program.
 */
#include "PowerShellPlayerBackend.h"

std::unique_ptr<SoundPlayerBackend> createSystemPlayerBackend()
{
    return std::make_unique<PowerShellPlayerBackend>();
}
