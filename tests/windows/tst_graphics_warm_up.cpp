// The device made to load the graphics driver ahead: made and released on a thread of its own, as at start,
// and a device that cannot be made says why.
#include "GraphicsWarmUp.h"
#include "TestHarness.h"

#include <windows.h>

#include <thread>

TEST(madeOnAThreadOrRefusedWithAReason)
{
    WarmDevice warm;
    std::thread([&warm] { warm = makeWarmDevice(); }).join();
    // Without a display Wine may have no Direct3D: then the failure carries its HRESULT, never success.
    if (!warm.device)
        CHECK(FAILED(warm.error));
    else
        CHECK(warm.error == 0);
    std::thread([&warm] { releaseWarmDevice(warm); }).join();
    CHECK(warm.device == nullptr);
    CHECK(warm.error == 0);
}

TEST(releasingNothingIsHarmless)
{
    WarmDevice none;
    releaseWarmDevice(none);
    CHECK(none.device == nullptr);
}
TEST_MAIN()
