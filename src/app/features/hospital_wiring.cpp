/*
 * Sets up the captives' manager with its holder object and execution effect, registers the
 * templates, then walks the building list and fills the four panels by building id. The lookups
 * that everything depends on come before the first change, so an early exit leaves the managers
 * and screens as they were.
 */
#include "app/features/feature_wiring.h"
#include "army/captives/captive_heroes.h"
#include "army/captives/captives_layout.h"
#include "army/graveyard/graveyard_layout.h"
#include "army/graveyard/graveyard_requests.h"
#include "army/hospital/hospital_layout.h"
#include "army/hospital/hospital_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "core/frame/game_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace app {

// The hospital, the prison, the altar and the graveyard fill their building panels; the captives' manager and
// the execution effect join the managers and the screens, and the registry learns the captives' and the
// graveyard's templates.
void WireHospital(FeatureWiring& wiring) {
    engine::Object& managers = wiring.managers;
    auto* buildings = managers.GetComponentInChildren<city::BuildingManager>(true);
    auto* registry = managers.GetComponent<core::GameManager>();
    auto* timers = managers.GetComponent<core::TimeManager>();
    // The time manager is as necessary as the other two, because the prison and altar panels are
    // handed a reference to it.
    if (buildings == nullptr || registry == nullptr || timers == nullptr) {
        engine::LogError("WireHospital: the city or the registry is missing; the hospital stays out");
        return;
    }
    auto& captives = managers.AddComponent<army::CaptiveHeroes>();
    engine::Object& held = managers.AddChild("Captives");
    captives.captiveParent = held;
    captives.executeHeroAnimationObject = army::BuildExecutionEffect(wiring.screens);
    // The hook is reached through the class, not through the captives component added above, so it
    // is set without going through that instance.
    army::CaptiveHeroes::hooks().GetGraveyard = &army::GraveyardRequests::GetGraveyard;
    army::RegisterCaptiveTemplates(*registry);
    army::RegisterGraveyardTemplates(*registry);

    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        if (panel == nullptr) continue;
        if (entry.building_id == "Hospital") {
            // Looked up only when its entry comes up, and not required: without a hospital manager
            // this one panel stays unbuilt and the prison, altar and graveyard are still filled.
            if (auto* hospital = managers.GetComponentInChildren<army::HospitalManagerDeux>(true)) {
                army::BuildHospitalPanel(*panel, *hospital);
            }
        } else if (entry.building_id == "Prison") {
            army::BuildPrisonPanel(*panel, *timers);
        } else if (entry.building_id == "Altar") {
            army::BuildAltarPanel(*panel, *timers);
        } else if (entry.building_id == "Graveyard") {
            army::BuildGraveyardPanel(*panel);
        }
    }
}

}  // namespace app
