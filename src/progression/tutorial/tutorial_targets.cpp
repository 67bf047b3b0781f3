/*
 * Makes the finders that steps keep and call until one gives a shown object. City and barracks
 * finders go through the managers' records; controls are found by walking the object trees of all
 * scenes in the world. Every result passes through one gate that turns hidden or dying objects
 * into null and puts the arrow's mark on the rest. The finders capture what to look for, not what
 * was found, so each call searches afresh.
 */
#include "progression/tutorial/tutorial_targets.h"

#include "army/barracks/adppear_info.h"
#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/troop_references.h"
#include "army/barracks/window_open_to_character.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "progression/tutorial/tutorial_unit.h"
#include "ui/input/button_mod0.h"

namespace progression {
namespace {

// A shown target, marked for the arrow.
engine::Object* Shown(engine::Object* object) {
    if (object == nullptr || !object->ActiveInHierarchy() || object->PendingDestroy()) return nullptr;
    // Added only once, as finders are called repeatedly; a mark placed beforehand keeps its own
    // point and flip, while a new one has no point set and so stands for the object itself.
    if (object->GetComponent<TutorialUnit>() == nullptr) object->AddComponent<TutorialUnit>();
    return object;
}

// The plot record of the first building of this name.
city::PlotDataRef PlotOf(const std::string& building) {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr) return nullptr;
    for (const auto& [id, plot] : city->plotDataDic) {
        if (plot && plot->isOccupied && plot->placedBuildingInfo && plot->placedBuildingInfo->building_id == building)
            return plot;
    }
    return nullptr;
}

// Looks for the caption in the labels below the object, never in a label on the object itself. The
// search does not go below a nested engine::Button, so an outer button is not taken for the one
// whose caption lies deeper inside it.
bool Reads(const engine::Object& object, const std::string& caption) {
    for (const engine::Object& child : object.Children()) {
        if (!child.ActiveInHierarchy()) continue;
        if (const auto* label = child.GetComponent<engine::Label>(); label != nullptr && label->Text() == caption)
            return true;
        if (child.GetComponent<engine::Button>() == nullptr && Reads(child, caption)) return true;
    }
    return false;
}

void FindControl(engine::Object& at, const std::string& caption, engine::Object*& found) {
    if (!at.ActiveInHierarchy() || at.PendingDestroy()) return;
    // A button that does not answer yet is not found yet: the step looks again in the next frame.
    const auto* platform = at.GetComponent<engine::Button>();
    const bool button =
        (platform != nullptr && platform->IsInteractable()) || at.GetComponent<ui::ButtonMod0>() != nullptr;
    // Children are visited after their parent and each match overwrites the last, so of two open
    // screens with a "Build" button the later in the tree wins.
    if (button && (at.Name() == caption || Reads(at, caption))) found = &at;
    for (engine::Object& child : at.Children()) FindControl(child, caption, found);
}

}  // namespace

TargetFinder TutorialTargets::EmptyPlot(EnumData::BuildingType kind) {
    return [kind]() -> engine::Object* {
        const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
        if (city == nullptr) return nullptr;
        for (const auto& [id, plot] : city->plotDataDic) {
            if (!plot || plot->isOccupied) continue;
            city::PlotElement3D* element = plot->plotElement.TryGet();
            if (element != nullptr && element->buildingTypeEnum == kind) return Shown(&element->Owner());
        }
        return nullptr;
    };
}

TargetFinder TutorialTargets::PlotWith(const std::string& building) {
    return [building]() -> engine::Object* {
        const city::PlotDataRef plot = PlotOf(building);
        city::PlotElement3D* element = plot != nullptr ? plot->plotElement.TryGet() : nullptr;
        return element != nullptr ? Shown(&element->Owner()) : nullptr;
    };
}

// Goes from the building's name to its plot, then to the building timer that carries the same plot
// id. Until that timer's free button can be pressed the result is null, so the step waits for it.
TargetFinder TutorialTargets::FreeFinishOf(const std::string& building) {
    return [building]() -> engine::Object* {
        const city::PlotDataRef plot = PlotOf(building);
        const core::TimeManager* timers = core::TimeManager::instance.TryGet();
        if (plot == nullptr || timers == nullptr) return nullptr;
        const std::string plotId = plot->PlotId();
        for (const auto& [id, timer] : timers->timerDataDic) {
            if (!timer || !timer->isBuildingTimer || timer->plot_id != plotId) continue;
            engine::Button* free = timer->freeTimerOptions.TryGet();
            if (free != nullptr && free->Interactable()) return Shown(&free->Owner());
        }
        return nullptr;
    };
}

TargetFinder TutorialTargets::TroopBoard() {
    return []() -> engine::Object* {
        const army::BarrackSystem* barracks = army::BarrackSystem::instance.TryGet();
        // front() needs a list that is not empty, and the handle in it may still have lost its
        // board.
        if (barracks == nullptr || barracks->troopRefs.empty()) return nullptr;
        army::TroopReferences* board = barracks->troopRefs.front().TryGet();
        return board != nullptr ? Shown(&board->Owner()) : nullptr;
    };
}

TargetFinder TutorialTargets::TierWindow() {
    return []() -> engine::Object* {
        const army::BarrackSystem* barracks = army::BarrackSystem::instance.TryGet();
        if (barracks == nullptr || barracks->windows.empty()) return nullptr;
        army::WindowOpenToCharacter* window = barracks->windows.front().TryGet();
        return window != nullptr ? Shown(&window->Owner()) : nullptr;
    };
}

// Wraps the plain search by name in two waits, the camera's flight and the texts' transit. Missing
// texts count as settled, but without the barracks view nothing is looked for.
TargetFinder TutorialTargets::BarracksBack(engine::Scene& scene) {
    TargetFinder back = Control(scene, "BarracksBack");
    return [back]() -> engine::Object* {
        const army::BarrackSystem* barracks = army::BarrackSystem::instance.TryGet();
        const army::BarrackUIManager* view = barracks != nullptr ? barracks->barrackManager.TryGet() : nullptr;
        if (view == nullptr || view->camTransitioning) return nullptr;
        const army::ADppearInfo* texts = barracks->appearDisAppearText.TryGet();
        if (texts != nullptr && texts->isOnTransit) return nullptr;
        return back();
    };
}

TargetFinder TutorialTargets::Control(engine::Scene& scene, std::string caption) {
    // The world is kept by pointer and the scene is not kept at all, so the finder searches
    // whichever scenes the world holds at the time of the call; the world must outlive it.
    engine::World* world = &scene.GetWorld();
    return [world, caption]() -> engine::Object* {
        engine::Object* found = nullptr;
        world->ForEachScene([&](engine::Scene& each) {
            for (std::size_t i = 0; i < each.RootCount(); ++i) FindControl(each.Root(i), caption, found);
        });
        return Shown(found);
    };
}

}  // namespace progression
