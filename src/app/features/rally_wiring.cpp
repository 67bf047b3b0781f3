/*
 * Connects the hall of war, the alliance hub, the timers and the map so that rallies can be
 * listed, opened, joined and closed. WireRallies needs the hall of war manager and stops without
 * it, while a missing building list, timer manager or alliance screen costs only its own part.
 * Code elsewhere asks through link and hook objects, whose functions find the live hall or hub at
 * the moment of the call.
 */
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "city/buildings/building_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_node_switch.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "marches/hall_of_war/hall_of_war_layout.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/rallies/alliance_rally_list.h"
#include "marches/set_out/set_out_links.h"
#include "ui/kit/kit.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {
namespace {

using marches::HallOfWarManagerDeux;

// Looked up afresh on each call, so the stored hooks never keep a pointer to a manager that has
// been destroyed. Null when there is none.
HallOfWarManagerDeux* Hall() { return HallOfWarManagerDeux::instance.TryGet(); }
alliance::AllianceManagerDeux* Hub() { return alliance::AllianceManagerDeux::instance.TryGet(); }

// What the set-out screen reads for a rally: the own alliance, the rally chosen to join and the hall's capacity.
void WireSetOutLinks() {
    marches::SetOutLinks& links = marches::SetOutLinks::Get();
    // Without a hub the three text links answer with an empty string, so readers get a value but
    // must treat empty as none.
    links.allianceId = [] {
        const alliance::AllianceManagerDeux* hub = Hub();
        return hub != nullptr ? hub->ownAllianceUIData.alliance_id : std::string();
    };
    links.allianceName = [] {
        const alliance::AllianceManagerDeux* hub = Hub();
        return hub != nullptr ? hub->ownAllianceUIData.AllianceName() : std::string();
    };
    links.currentlySelectedRallyID = [] {
        const alliance::AllianceManagerDeux* hub = Hub();
        return hub != nullptr ? hub->allianceRallyUI.currentlySelectedRallyID : std::string();
    };
    links.currentlySelectedRallyOwnerCoordinates = []() -> std::optional<glm::ivec2> {
        const alliance::AllianceManagerDeux* hub = Hub();
        // An empty rally id means nothing is chosen, so the coordinates are withheld even though
        // the field still holds some value. The reader can thus tell no rally from a rally at (0,
        // 0).
        if (hub == nullptr || hub->allianceRallyUI.currentlySelectedRallyID.empty()) return std::nullopt;
        return hub->allianceRallyUI.currentlySelectedRallyOwnerCoordinates;
    };
    links.rallyCapacity = []() -> std::optional<std::int64_t> {
        const HallOfWarManagerDeux* hall = Hall();
        // No value can mean that there is no hall or that the hall itself reports no capacity; the
        // reader cannot tell the two apart.
        return hall != nullptr ? hall->RallyCapacity() : std::nullopt;
    };
}

}  // namespace

// The rallies: the hall of war's benefit list in its building panel, the alliance's war list opened from the own
// alliance screen, the rally list among the timer panels, and what the map's rally button, the set-out screen
// and the alliance's reload queue ask of them.
void WireRallies(FeatureWiring& wiring) {
    // Checked before anything is connected, so a return here leaves the hooks and links below as
    // they were.
    auto* hall = wiring.managers.GetComponentInChildren<HallOfWarManagerDeux>(true);
    if (hall == nullptr) {
        engine::LogError("WireRallies: the city has no hall of war registry; rallies are not wired");
        return;
    }
    if (auto* buildings = wiring.managers.GetComponentInChildren<city::BuildingManager>(true)) {
        for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
            engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
            if (panel != nullptr && entry.building_id == "HallOfWar") marches::BuildHallOfWarPanel(*panel, *hall);
        }
    }

    auto* timers = wiring.managers.GetComponentInChildren<core::TimeManager>(true);
    // Stays empty if there is no timer manager. showWar then finds no screen and does nothing, so
    // the code below needs no separate case for it.
    engine::Handle<engine::Object> warScreen;
    if (timers != nullptr) {
        warScreen = marches::BuildAllianceWarScreen(wiring.screens, timers->warScreenRallyTimerHolder);
    }
    const auto showWar = [warScreen](bool shown) {
        if (engine::Object* screen = warScreen.TryGet()) screen->SetActive(shown);
    };
    // Hides the war list first, then moves the timer panels on through the switch on closeUINode.
    // The handle may be made from a null pointer, so each link from manager to node to switch is
    // tested, and a gap ends the chain quietly.
    hall->closeRallyScreens = [showWar, timers = engine::Handle<core::TimeManager>(timers)] {
        showWar(false);
        engine::Object* close = timers ? timers->closeUINode.TryGet() : nullptr;
        if (auto* closing = close != nullptr ? close->GetComponent<core::TimerNodeSwitch>() : nullptr) {
            closing->GoNextNode();
        }
    };

    // The own alliance's rally switch, beside its mail to all.
    alliance::AllianceManagerDeux* hub = wiring.managers.GetComponent<alliance::AllianceManagerDeux>();
    // Each step passes null on, so a missing hub, own screen or mail button all end in the one
    // error below. The new button goes under the mail button's parent to share its row.
    engine::Object* own = hub != nullptr ? hub->screens.own.TryGet() : nullptr;
    engine::Object* mail = own != nullptr ? own->FindDeep("Mail All") : nullptr;
    if (mail != nullptr && mail->Parent() != nullptr) {
        kit::PlainButton(*mail->Parent(), "War", [showWar] { showWar(true); });
    } else {
        engine::LogError("WireRallies: the own alliance screen has no row for its war list");
    }

    alliance::AllianceHubHooks::Get().GetAllRallyForParticularAlliance = [](std::function<void()> onLoaded) {
        marches::AllianceRallyList::GetAllRallyForParticularAllianceAPIHit(std::move(onLoaded));
    };
    // Uses Hall() and not the local hall pointer, which could be stale by the time the map calls.
    world::MapOperationHooks::Get().SetModPanelText = [](const std::string& plot_id) {
        if (HallOfWarManagerDeux* live = Hall()) live->SetModPanelText(plot_id);
    };
    WireSetOutLinks();
}

}  // namespace app
