#pragma once
// The power meter: the player's power split into troops, buildings, quests, research and gear, as the city's
// resources hold them. Nothing is fetched and nothing is kept.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
}

namespace messaging {

class PowerMeterManager final : public core::BaseManager<PowerMeterManager> {
public:
    // What the meter reads of the alliance and the city, filled when the client is put together.
    struct Hooks {
        std::function<bool()> inAlliance;
        std::function<std::string()> ownAllianceTag;
        // troop, building, quest, research, gear
        std::function<std::array<std::int64_t, 5>()> powers;
    };
    static Hooks& hooks();

    engine::Handle<engine::Label> userNameText;
    engine::Handle<engine::Label> troopPowerElement;
    engine::Handle<engine::Label> buildingPowerElement;
    engine::Handle<engine::Label> questPowerElement;
    engine::Handle<engine::Label> researchPowerElement;
    engine::Handle<engine::Label> gearPowerElement;

    void PopulatePowerFields();
    // "[TAG] name" in an alliance, the bare name outside one.
    static std::string NameLine(bool inAlliance, const std::string& tag, const std::string& userName);
};

}  // namespace messaging
