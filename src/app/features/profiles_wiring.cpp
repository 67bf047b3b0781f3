#include "alliance/hub/alliance_manager_deux.h"
#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "city/resources/resource_manager.h"
#include "engine/scene/object.h"
#include "messaging/profiles/king_system_manager.h"
#include "messaging/profiles/power_meter_layout.h"
#include "messaging/profiles/power_meter_manager.h"
#include "messaging/profiles/ranking_layout.h"

namespace app {

// The power meter and the king ranking put their managers among the hub managers and their screens over the
// gameplay screens, and answer the top bar's power well and the ranking button.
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

    auto& ranking = wiring.managers.AddComponent<messaging::KingSystemManager>();
    const engine::Handle<engine::Object> rankingScreen(messaging::BuildRankingScreen(wiring.screens, ranking));
    const engine::Handle<messaging::KingSystemManager> rankingHandle(ranking);
    OpenerAction(Opener::Ranking) = [rankingScreen, rankingHandle] {
        if (engine::Object* live = rankingScreen.TryGet()) live->SetActive(true);
        if (messaging::KingSystemManager* live = rankingHandle.TryGet()) live->LoadFirstPage();
    };
    // The bars were laid out before the opener was filled.
    if (engine::Object* side = wiring.bars.FindDeep("SideOpeners")) {
        if (engine::Object* button = side->Find("Ranking")) button->SetActive(true);
    }
}

}  // namespace app
