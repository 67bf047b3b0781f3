#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "city/resources/resource_manager.h"
#include "engine/scene/object.h"
#include "messaging/profiles/power_meter_layout.h"
#include "messaging/profiles/power_meter_manager.h"

namespace app {

// The power meter puts its manager among the hub managers and its screen over the gameplay screens, and answers
// the top bar's power well.
void WireProfiles(FeatureWiring& wiring) {
    auto& meter = wiring.managers.AddComponent<messaging::PowerMeterManager>();
    engine::Object& screen = messaging::BuildPowerMeterScreen(wiring.screens, meter);

    messaging::PowerMeterManager::Hooks& hooks = messaging::PowerMeterManager::hooks();
    hooks.inAlliance = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr && hub->ownAllianceUIData.inAlliance;
    };
    hooks.ownAllianceTag = [] {
        const alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet();
        return hub != nullptr ? hub->ownAllianceUIData.ownAlliance.data.tag : std::string();
    };
    hooks.powers = []() -> std::array<std::int64_t, 5> {
        const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
        if (resources == nullptr) return {};
        return {resources->troopPower, resources->buildingPower, resources->questPower, resources->researchPower,
                resources->gearPower};
    };

    const engine::Handle<engine::Object> shown(screen);
    const engine::Handle<messaging::PowerMeterManager> handle(meter);
    OpenerAction(Opener::Power) = [shown, handle] {
        if (engine::Object* live = shown.TryGet()) live->SetActive(true);
        if (messaging::PowerMeterManager* live = handle.TryGet()) live->PopulatePowerFields();
    };
}

}  // namespace app
