// The VIP screen's level pages, tabs and validity timer.
#include <algorithm>
#include <cmath>

#include "art/icons/icons.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/vip/vip_api.h"
#include "progression/vip/vip_level_info_script.h"
#include "progression/vip/vip_manager.h"
#include "ui/effects/reset_position_on_enable.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/ui_node.h"
#include "ui/scroll/quelm_scroll_view.h"

namespace progression {

// Fills the pages with a window of levels around the given one, sliding the window inward where it
// would pass either end of the table. With a length of 5, level 10 gives a half of 2 and the
// window 8 to 12.
void VIPManager::InitialiseQUELM(const VIPLevelStatsData& level) {
    // A screen object without a UINode is made active directly instead of going through the
    // navigation.
    if (auto* node = vipUINode.TryGet()) {
        if (auto* switcher = node->GetComponent<ui::UINode>()) {
            switcher->GoNextNode();
        } else {
            node->SetActive(true);
        }
    }
    const int length = std::min(dataInOnePageLength, maxLevelsSet);
    const int half = static_cast<int>(std::floor(static_cast<double>(length) * 0.5));
    int first = level.level - half;
    int last = level.level + half;
    auto* carousel = levelPages.TryGet();
    const bool shiftedLeft = first < 1;
    // Level 1 with a length of 5 would start the window at -1, so the carousel shifts by 2 and the
    // window becomes 1 to 5. The shift makes up for the chosen level no longer sitting in the
    // middle.
    if (shiftedLeft && carousel != nullptr) carousel->ShiftContentLeftBy(1 - first);
    // The far end mirrors this: with maxLevelsSet 20 and a length of 5, level 19 gives 17 to 21,
    // so the carousel shifts by 1 and the window becomes 16 to 20.
    if (last > maxLevelsSet) {
        if (carousel != nullptr) carousel->ShiftContentRightBy(last - maxLevelsSet);
        last = maxLevelsSet;
        first = maxLevelsSet - length + 1;
    } else if (shiftedLeft) {
        first = 1;
        last = length;
    } else if (carousel != nullptr) {
        if (auto* content = carousel->layOutRoot.TryGet()) {
            if (auto* reset = content->Owner().GetComponent<ui::ResetPositionOnEnable>()) reset->ResetPositionContent();
        }
    }
    for (int i = 0; i <= last - first; ++i) {
        // An even length away from the ends yields one level more than length (4 gives a half of
        // 2, so five levels); this bound keeps the index inside the page list.
        if (static_cast<std::size_t>(i) >= levelPageScripts.size()) break;
        // Levels count from 1 and the table from 0, so a window starting at 8 reads from entry 7.
        // This relies on vipUnitShopDataArr holding the levels in order without gaps; a position
        // outside it leaves its page unchanged.
        const int position = first + i - 1;
        if (position < 0 || static_cast<std::size_t>(position) >= vipUnitShopDataArr.size()) continue;
        if (auto* page = levelPageScripts[static_cast<std::size_t>(i)].TryGet()) {
            page->Initialise(vipUnitShopDataArr[static_cast<std::size_t>(position)]);
        }
    }
    // Comes after the shifts, so that the indicator and the buttons follow the index the carousel
    // ends up with.
    UpdateIndexIndicator();
}

void VIPManager::UpdateIndexIndicator() {
    const auto* carousel = levelPages.TryGet();
    const int selected = carousel != nullptr ? carousel->currentSelectedIndex : 0;
    auto picture = [this](int index, const std::string& icon) {
        if (index < 0 || static_cast<std::size_t>(index) >= imageList.size() || icon.empty()) return;
        if (auto* image = imageList[static_cast<std::size_t>(index)].TryGet())
            image->sprite = art::Icons::Shared().Get(icon);
    };
    // The old mark is cleared before the new one is lit: when both indices are equal, the reverse
    // order would leave the selected mark empty.
    picture(currentDiamondIndex, diamondEmpty);
    picture(selected, diamondGlowSprite);
    currentDiamondIndex = selected;
    // Only the centred page's buttons take taps; the pages beside it are only glimpsed.
    for (std::size_t i = 0; i < levelPageScripts.size(); ++i) {
        auto* page = levelPageScripts[i].TryGet();
        engine::Object* buttons = page != nullptr ? page->buttonsHolder.TryGet() : nullptr;
        if (buttons != nullptr) buttons->SetActive(static_cast<int>(i) == selected);
    }
}

// Sets the title and disables the chosen tab's button while enabling the others, so the open tab
// can't be chosen again.
void VIPManager::SelectTab(const engine::Handle<engine::Button>& chosen, const char* title) {
    if (auto* text = screenTitleText.TryGet()) kit::SetShadowedText(*text, title);
    for (const auto* tab : {&openVIPPointShopButton, &openVIPLevelScreenButton, &openVIPValidityShopButton}) {
        if (auto* button = tab->TryGet()) button->SetInteractable(!(*tab == chosen));
    }
}

void VIPManager::OpenVIPPointShopButton() { SelectTab(openVIPPointShopButton, "Buy VIP Points"); }
void VIPManager::OpenVIPLevelScreenButton() { SelectTab(openVIPLevelScreenButton, "VIP"); }
void VIPManager::OpenVIPValidityShopButton() { SelectTab(openVIPValidityShopButton, "Buy VIP Extention"); }

void VIPManager::RefreshLocalVIPTimer() {
    // The handler is set before the request goes out, so that the answer finds it in place.
    responseData = engine::Bind(*this, &VIPManager::OnRunningVipDetails);
    GetData(APIConst::GET_RUNNING_VIP_DETAILS());
}

// Replaces the local timer with the one the server reports. An unreadable answer leaves the
// present timer running.
void VIPManager::OnRunningVipDetails(const std::string& text) {
    VIPTimerData answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("vip: the running VIP timer could not be read");
        return;
    }
    auto* timers = core::TimeManager::instance.TryGet();
    // The old timer is removed before the new one is added, because the answer may carry the same
    // _id and a later delete would then take the new timer away.
    if (!local_VIP_timer_id.empty() && timers != nullptr && timers->ContainsTimerID(local_VIP_timer_id)) {
        timers->DeleteTimerWithID(local_VIP_timer_id);
    }
    const VIPTimerUnitData& unit = answer.data;
    // Nothing is started for a time already used up, nor for an answer whose times are both left
    // at 0. A total of 86400 with 3600 executed still has 82800 to run.
    if (unit.execution_time >= unit.total_time) return;
    local_VIP_timer_id = unit._id;
    vipRunningTimer = GetLocalVIPTimer(unit.total_time, unit.execution_time, unit._id);
    if (timers != nullptr) timers->AddTimerMaster(vipRunningTimer);
}

// Builds the timer without starting it; OnRunningVipDetails hands it to the TimeManager. Without a
// parent or a template it simply has no scene object.
std::shared_ptr<core::TimerDataUnit> VIPManager::GetLocalVIPTimer(std::int64_t total, std::int64_t executed,
                                                                  const std::string& timerId) {
    auto timer = std::make_shared<core::TimerDataUnit>();
    if (auto* parent = vipTimerParent.TryGet(); parent != nullptr && vipTimerTemplate) {
        timer->timerToDestroy = engine::Handle<engine::Object>(vipTimerTemplate(*parent));
    }
    timer->timeDuration = total;
    timer->executedTime = executed;
    // This id is the key by which the timer is later looked up and deleted, so it has to match
    // local_VIP_timer_id.
    timer->timerDicID = timerId;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    return timer;
}

std::shared_ptr<core::TimerDataUnit> VIPManager::RunningTimer() const {
    // A timer the engine no longer runs counts as none: its tick would never come.
    if (!vipRunningTimer) return nullptr;
    const auto* timers = core::TimeManager::instance.TryGet();
    // Compares the timer itself and not just its id, so another timer registered under the same id
    // doesn't pass for this one.
    if (timers == nullptr || timers->Find(vipRunningTimer->timerDicID) != vipRunningTimer) return nullptr;
    return vipRunningTimer;
}

}  // namespace progression
