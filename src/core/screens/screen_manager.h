#pragma once
// Shows one of a set of data screens at a time (profile, hero, gear, castle skin), and is the request host of
// their requests.

#include <string_view>
#include <vector>

#include "core/frame/base_manager.h"
#include "core/frame/identity.h"
#include "engine/base/handle.h"

namespace core {

class ScreenManager final : public BaseManager<ScreenManager> {
public:
    std::vector<engine::Handle<BaseScreen>> screens;
    engine::Handle<BaseScreen> currentScreen;

    // Hides the current screen; shows the one at `index`, or leaves none current when there is none there.
    void openScreen(std::size_t index);
    // Hides the current screen; shows the first with that tag, or the current one again when none has it.
    void openScreen(std::string_view tag);
    void closeScreen();
};

}  // namespace core
