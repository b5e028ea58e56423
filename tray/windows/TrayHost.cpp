#include "Tray.h"

// The notification area is always there.
bool Tray::systemHostPresent()
{
    return true;
}
