/*
 * Puts the option buttons on a registered march's bar by building two matching lists, images and
 * actions, and handing them over in one call. The speed-up and recall actions go back to the bar
 * itself, while the withdrawal goes to the map or straight to the request. The actions run later,
 * on a press, so they look up their target again each time.
 */
#include "marches/march_timers/march_option_buttons.h"

#include <functional>
#include <vector>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "marches/march_requests/march_requests.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {
namespace {

std::function<void()> Pressing(core::TimerScript& bar, void (core::TimerScript::*press)(const std::string&),
                               std::string type) {
    // The button may outlive its bar, so the action keeps a handle instead of the reference; a
    // press after the bar is gone does nothing.
    return [owner = engine::Handle<core::TimerScript>(bar), press, type = std::move(type)] {
        if (core::TimerScript* live = owner.TryGet()) (live->*press)(type);
    };
}

std::function<void()> Withdrawing(std::string tile) {
    return [tile = std::move(tile)] {
        if (world::KingdomInputUI* map = world::KingdomInputUI::instance.TryGet()) {
            map->WithdrawArmyFromResourceTile(tile);
        } else {
            // Without a map input the request is sent directly, so the withdrawal does not depend
            // on the map being present.
            MarchRequests::WithdrawResourceTileTroops(tile);
        }
    };
}

}  // namespace

void AddMarchButtons(core::KingdomViewTimerDataUnit& timer, MarchButtons buttons, const std::string& tile) {
    // None leaves before the bar is touched, so it does not clear buttons added earlier.
    if (buttons == MarchButtons::None) return;
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    engine::Object* row = timer.timerToDestroy.TryGet();
    core::TimerScript* bar = row != nullptr ? row->GetComponentInChildren<core::TimerScript>(true) : nullptr;
    if (timers == nullptr || bar == nullptr) {
        engine::LogWarning("marches: {} has no bar for its buttons", timer.timerDicID);
        return;
    }
    // Both lists grow in step, so one index means one button: SR gives speed-up at 0 and recall at
    // 1.
    std::vector<std::string> images;
    std::vector<std::function<void()>> actions;
    if (buttons == MarchButtons::S || buttons == MarchButtons::SR) {
        images.push_back(timers->speedUpButtonSprite);
        actions.push_back(Pressing(*bar, &core::TimerScript::TimerSpeedUp, "MarchSpeed"));
    }
    if (buttons == MarchButtons::SR) {
        images.push_back(timers->recallButtonSprite);
        actions.push_back(Pressing(*bar, &core::TimerScript::TimerRecall, "RecallTroops"));
    }
    if (buttons == MarchButtons::W) {
        images.push_back(timers->recallButtonSprite);
        actions.push_back(Withdrawing(tile));
    }
    bar->AddTimerOptionButtons(images, actions);
}

}  // namespace marches
