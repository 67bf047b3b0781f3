#pragma once
// What the gathering and donation pushes ask of topics that land after them: the gathering reports, reloaded
// from their first page when troops come home from a tile. Empty until that topic fills it; an empty hook is
// logged and skipped.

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
