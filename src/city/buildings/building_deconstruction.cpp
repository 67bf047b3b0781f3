// Taking a building down: the confirmation, the request, the destruction effect and the empty plot after it.

#include "city/buildings/building_boost_glow_indicator.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "city/city_api.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/frame/make_singleton.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/net/url_encode.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace city {

// Runs in three stages: the Yes callback checks the plot and sends the request, the answer
// callback starts the effect, and the started task clears the plot later. Until the server reports
// success, the building and its record stay as they are.
void BuildingManager::DeconstructBuilding() {
    ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
    if (popups == nullptr) return;
    popups->LoadConfirmPopUp(
        "Are you sure you want to deconstruct this building?", "Yes", "No", engine::BindTo(*this, [this] {
            // Navigation moves on before the checks below, so it happens even when one of them
            // ends the action.
            if (ui::UINode* close = closeModifierScreenUINode.TryGet()) close->GoNextNode();
            if (currentlySelected_plot_data == nullptr) return;
            // The plot is the one selected when Yes is pressed, not when the popup opened.
            const PlotDataRef plot = FindPlot(currentlySelected_plot_data->PlotId());
            if (plot == nullptr || !plot->placedBuildingInfo) return;
            const std::string main_id = plot->placedBuildingInfo->main_id;
            if (main_id.empty()) return;
            // The answer callback captures its own reference to the plot, so a new selection or a
            // second deconstruction in the meantime cannot redirect the answer.
            toBeDeconstructedPlot = plot;
            GetData(APIConst::DECONSTRUCT_BUILDING_URL() + engine::UrlEncode(main_id),
                    [self = engine::Handle<BuildingManager>(*this), plot](const std::string& json) {
                        // The manager is looked up again because it may be gone by the time the
                        // answer arrives.
                        BuildingManager* city = self.TryGet();
                        if (city == nullptr) return;
                        if (!BuildingDeconstruct::parse(json).success) return;
                        PlotElement3D* element = plot->plotElement.TryGet();
                        if (element == nullptr) return;
                        engine::ParticleSystem* burst = element->destructionAnimationGO.TryGet();
                        if (burst != nullptr) {
                            // The effect's object is switched off after each run by
                            // OnDeconstructionAnimationEnd, so it has to be active again before
                            // Play.
                            burst->Owner().SetActive(true);
                            burst->Play();
                        }
                        const float delay = DestructionDelay(burst);
                        // The collider stays off until OnDeconstructionAnimationEnd, so the plot
                        // takes no hits through it while the building is going.
                        if (engine::BoxCollider* box = element->boxCollider.TryGet()) box->SetEnabled(false);
                        city->StartTask(city->ForDecunstructionAnimationDelay(delay, plot));
                    });
        }));
}

// A duration of 2 with a lifetime of 0.5 gives 2 seconds, a duration of 0 with the same lifetime
// gives 0.5, and a plot without an effect waits 1 second.
float BuildingManager::DestructionDelay(const engine::ParticleSystem* burst) {
    if (burst == nullptr) return 1.0f;
    // The effect's own length; one that emits without end is timed by the life of its particles.
    return burst->settings.duration > 0.0f ? burst->settings.duration : burst->settings.lifetime;
}

engine::Task BuildingManager::ForDecunstructionAnimationDelay(float delay, PlotDataRef plot) {
    co_await engine::Seconds(delay);
    OnBuildingDecunstruction(plot);
    co_await engine::Seconds(delay + 1.5f);
    OnDeconstructionAnimationEnd(plot);
}

void BuildingManager::OnBuildingDecunstruction(const PlotDataRef& plot) {
    if (plot == nullptr || !plot->placedBuildingInfo) return;
    // The copies keep the ids usable to the end of the method, whatever the calls below do to the
    // record.
    const BuildingPlacedDataRarid placed = *plot->placedBuildingInfo;
    const std::string plot_id = plot->PlotId();
    if (engine::Object* building = placed.buildingGO.TryGet()) {
        if (auto* holders = building->GetComponent<LevelHolders>()) {
            if (engine::Label* label = holders->levelTextUI.TryGet()) label->SetText("0");
        }
        // Pooled objects are handed out again, and UpdateBuildingPlotDataStructure adds a click
        // handler at each new placement. A handler left here would still open the old plot.
        if (auto* button = building->GetComponent<ui::Button3DMod0>()) button->onClickFunctions.RemoveAll();
        ui::ObjectPool::ReturnObjectToPool(*building);
    }
    // A building removed while it was being built takes its construction timer with it.
    if (plot->isUnderConstruction) {
        if (core::TimeManager* timers = core::TimeManager::instance.TryGet()) timers->ClearTimerMaster(placed.main_id);
        plot->isUnderConstruction = false;
    }
    const auto kind = ValueOfName<EnumData::Buildings>(placed.building_id);
    LevelRegistry* registry = kind ? RegistryOf(*kind) : nullptr;
    // An unknown kind, a kind without a registry and a plot the registry does not list all skip
    // the removal.
    if (registry != nullptr && registry->plotToLevelDic.contains(plot_id)) {
        RemoveBuildingLevelDataFromPlots(placed.building_id, plot_id);
    }
    // This comes after the registry removal, so the stronghold refreshes with the building's level
    // already gone.
    if (StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet()) {
        stronghold->UpdateStrongholdPanel(placed.building_id);
        stronghold->RefreshActiveBoosts();
    }
    // The level-1 row says how often the building may stand, also for one removed at level 0.
    if (const BuildingInfoDataRarid* first = GetBuildingInfoFromLevelAndBuildingID(1, placed.building_id);
        first != nullptr && first->occurance == "Single") {
        GenerateBuildingUIElement(*first);
    }
    plot->isOccupied = false;
    if (PlotElement3D* element = plot->plotElement.TryGet()) element->ShowEmpty(true);
    // The selection ends only if the player still has this plot selected.
    if (currentlySelected_plot_data == plot) ClearPlotData();
    // The record itself stays in plotDataDic and only loses its building. A second call for the
    // same plot then stops at the first check.
    plot->placedBuildingInfo.reset();
}

void BuildingManager::OnDeconstructionAnimationEnd(const PlotDataRef& plot) {
    if (plot == nullptr) return;
    PlotElement3D* element = plot->plotElement.TryGet();
    if (element == nullptr) return;
    if (engine::BoxCollider* box = element->boxCollider.TryGet()) box->SetEnabled(true);
    // A building removed during construction may still have its site effect showing, so that is
    // switched off too.
    if (engine::Object* site = element->constructionAnimationGO.TryGet()) site->SetActive(false);
    if (engine::ParticleSystem* burst = element->destructionAnimationGO.TryGet()) burst->Owner().SetActive(false);
    // AddBuildingLevelsToPlot may have lit this glow for a running shop boost, and removing the
    // level data does not put it out.
    if (BuildingBoostGlowIndicator* glow = element->boostGlowIndicator.TryGet()) {
        glow->UpdateColorAndSetActiveToggle(kGlowOff, false);
    }
}

}  // namespace city
