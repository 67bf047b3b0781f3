#pragma once
// The system's graphics drivers keep allocations until the process ends and are unloaded before the leak check,
// which then cannot tell whose they were. Under the sanitizers the tests that draw pin every loaded library, so
// the drivers' allocations can be recognised and set aside (driver_leaks.h); the client's own leaks are still
// reported.

#if defined(VH_SANITIZED)
#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

namespace testing_gpu {

inline void PinLoadedLibraries() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> seen;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (seen.insert(path).second) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace testing_gpu
#else
namespace testing_gpu {
inline void PinLoadedLibraries() {}
}  // namespace testing_gpu
#endif
