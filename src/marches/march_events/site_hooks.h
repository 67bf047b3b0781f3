#pragma once
// What the gathering and donation pushes ask of other topics: the gathering reports, reloaded from their first
// page when troops come home from a tile. Filled when the client is put together; an empty hook is logged and
// skipped.

#include <functional>

namespace marches {

struct SiteHooks {
    std::function<void()> OpenGatheringResourcesReport;

    static SiteHooks& Get() {
        static SiteHooks hooks;
        return hooks;
    }
};

}  // namespace marches
