#pragma once
// The leak check's suppressions for the drivers' allocations that PinLoadedLibraries keeps recognisable.
// Include this in exactly one file of a test binary; a shared fixture includes driver_pins.h instead.

#include "platform/driver_pins.h"

#if defined(VH_SANITIZED)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libglapi.so\n"
           "leak:libGLdispatch.so\nleak:libEGL.so\nleak:libGLESv2.so\nleak:libX11.so\nleak:libxcb\nleak:libdbus\n"
           "leak:libSDL2\n";
}
#endif
