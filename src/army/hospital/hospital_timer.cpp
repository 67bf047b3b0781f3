// The healing timer: the one builder of healing timers, for a new healing, the start-up restore and the timer
// engine's rebuild after a speed-up or an alliance help.

#include <memory>
#include <string>

#include "army/hospital/hospital_manager_deux.h"
#include "army/hospital/hospital_rows.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "city/buildings/building_manager.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"

namespace army {
namespace {

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* live = button.TryGet(); live != nullptr && live->Owner().ActiveSelf() != shown) {
        live->Owner().SetActive(shown);
    }
}

// How many alliance helps a timer may take: the city's limit, from the stronghold's row at its level.
int MaxHelps() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    return city != nullptr ? city->HelpLimit() : 0;
}

// The speed-up target of every healing timer: the slider opens on the chosen item, and its quantity goes to
// the city's speed-up.
void UseSpeedUp(const core::SpeedUpData& data) {
    progression::ShopSliderScript* slider = progression::ShopSliderScript::Instance();
    const auto* row = std::any_cast<engine::Handle<progression::ShopItemScript>>(&data.packData);
    progression::ShopItemScript* item = row != nullptr ? row->TryGet() : nullptr;
    if (slider == nullptr || item == nullptr) {
        engine::LogError("hospital: no item or slider for the speed-up of {}", data.timerID);
        return;
    }
    slider->onItemUsed = [data](std::int32_t quantity) {
        core::SpeedUpData chosen = data;
        chosen.quantity = quantity;
        if (core::CastleSpeedUp* speedUp = core::CastleSpeedUp::instance.TryGet()) {
            speedUp->castleViewSpeedUp(core::CastleSpeedUp::createKingdomViewSpeedUpData(chosen));
        }
    };
    slider->SetUpSlideVal(*item);
}

// "Healing " and each kind with its count, separated by commas; a kind the catalogue lacks shows its id.
std::string HealingLabel(const std::vector<HealTroopsData>& troops) {
    std::string label = "Healing ";
    for (std::size_t i = 0; i < troops.size(); ++i) {
        if (i > 0) label += ",";
        label += TroopNameOf(troops[i].troop_statistics_id) + " X" + troops[i].heal_count;
    }
    return label;
}

}  // namespace

void HospitalManagerDeux::InstallTimerHooks() {
    // Every row of the wounded list tells the hospital when its count changes.
    TroopPanelReferenceHolder::hooks().hospitalUpdateCumulativeVal = [] {
        if (HospitalManagerDeux* hospital = instance.TryGet()) hospital->UpdateCumulativeVal();
    };
    core::TimeManager::builders().GetHospitalTimerData =
        [](const core::TimerRebuild& rebuild) -> std::shared_ptr<core::TimerDataUnit> {
        HospitalManagerDeux* hospital = instance.TryGet();
        if (hospital == nullptr) return nullptr;
        return hospital->GetHospitalTimerData(rebuild.heal_troops_data, rebuild.totalTime, rebuild.executionTime,
                                              rebuild.timerDicID, rebuild.plot_id, rebuild._received_help_count,
                                              rebuild.is_helped);
    };
}

std::shared_ptr<core::CastleViewTimerDataUnit> HospitalManagerDeux::GetHospitalTimerData(
    const std::vector<HealTroopsData>& heal_troops_data, std::int64_t totalTime, std::int64_t executionTime,
    const std::string& timerDicID, const std::string& plot_id, std::int32_t _received_help_count, bool is_helped) {
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->buildingLevelTintColor = levelTint;
    timer->executedTime = executionTime;
    timer->timeDuration = totalTime;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::CastleViewTimers;
    timer->objPoolinsideCastle = hospitalPool;
    timer->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->timerDicID = timerDicID;
    timer->heal_troops_data = heal_troops_data;
    timer->castleTimerTypes = EnumData::CastleViewTimer::Healing;
    timer->_received_help_count = _received_help_count;
    timer->uiData = HealingLabel(heal_troops_data);
    timer->relatedItems = core::TroopHealSpeedUpData{heal_troops_data};
    timer->functionToInvokeIfScreenOpen.Add(*this, engine::Bind(*this, &HospitalManagerDeux::OpenHospitalMenu));
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return timer;
    timer->nodeToExpand = timers->healingParentTimerUINode;
    if (engine::Object* holder = timers->healingParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*holder);
    } else {
        engine::LogError("hospital: no healing timer list to show {} in", timerDicID);
    }
    engine::Object* bar = timer->timerToDestroy.TryGet();
    core::TimerScript* script = bar != nullptr ? bar->GetComponentInChildren<core::TimerScript>(true) : nullptr;
    if (script != nullptr) {
        const engine::Handle<core::TimerScript> row(*script);
        script->AddTimerOptionButtons({timers->speedUpButtonSprite, timers->helpButtonSprite},
                                      {[row] {
                                           if (core::TimerScript* live = row.TryGet()) live->TimerSpeedUp("SpeedUp");
                                       },
                                       [timerDicID] {
                                           // Alliance help reaches the alliance's request when it is part of the game.
                                           engine::Log("hospital: help asked for {}", timerDicID);
                                       }});
        if (script->buttons.size() == 2) {
            timer->speedUpTimerOptions = script->buttons[0];
            timer->allianceTimerOptions = script->buttons[1];
            core::ShowHelpState(timer->allianceTimerOptions.TryGet(), is_helped, _received_help_count, MaxHelps());
        }
    }
    if (is_helped) core::ListRequestedForHelp(timerDicID);
    const std::weak_ptr<core::CastleViewTimerDataUnit> weak = timer;
    timer->onEventCheckForInAlliance = [weak] {
        const auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
        if (const auto live = weak.lock()) ShowButton(live->allianceTimerOptions, inAlliance && inAlliance());
    };
    timer->onUseSeedUp = &UseSpeedUp;
    return timer;
}

}  // namespace army
