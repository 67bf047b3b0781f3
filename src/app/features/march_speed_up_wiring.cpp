#include "app/features/feature_wiring.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "marches/march_timers/march_hooks.h"
#include "marches/speed_up/march_speed_up_manager.h"

namespace app {

// The marches' speed-up and recall: the manager that posts them, behind the hooks that every march kind's speed-up
// and recall buttons reach (the freed hero's way home too).
void WireMarchSpeedUps(FeatureWiring& wiring) {
    wiring.managers.AddChild("March Speed-ups").AddComponent<marches::MarchSpeedUpManager>();
    marches::MarchHooks& hooks = marches::MarchHooks::Get();
    hooks.speedUp = [](marches::SpeedUpPath path, EnumData::MarchTimerTypes kind, const core::SpeedUpData& data) {
        if (auto* manager = marches::MarchSpeedUpManager::instance.TryGet()) {
            manager->MarchSpeedUp(path, kind, data);
        } else {
            engine::LogWarning("marches: no speed-up service for {}", data.timerID);
        }
    };
    hooks.onRecallMarching = [](const core::RecallData& data) {
        if (auto* manager = marches::MarchSpeedUpManager::instance.TryGet()) {
            manager->onRecallMarching(data);
        } else {
            engine::LogWarning("marches: no recall service for {}", data.timerID);
        }
    };
}

}  // namespace app
