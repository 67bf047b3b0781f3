#pragma once
// One stage of a march as its creator describes it, and the steps every creator takes with it: build the timer
// through the one factory, register it, give it its buttons, show the prison wagon by a captive's key. A stage
// whose id runs a timer already builds nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "marches/march_timers/march_enums.h"
#include "marches/march_timers/march_kinds.h"

namespace marches {

class AttackScoutNotificationUnit;

struct MarchStage {
    glm::ivec2 from{0};  // in the order of travel
    glm::ivec2 to{0};
    std::string name;  // the other party, for the label
    std::int32_t total = 0;
    std::int32_t elapsed = 0;
    std::string id;
    EnumData::MarchTimerTypes kind{};
    EnumData::MarchMasterTypes family{};
    std::optional<std::vector<std::string>> heroKeys;
};

// The stage's timer, not yet registered; null when its id runs already or there is no factory.
std::shared_ptr<core::KingdomViewTimerDataUnit> BuildStage(const MarchStage& stage);
// Registers the timer; false (nothing done) for none.
bool Register(const std::shared_ptr<core::KingdomViewTimerDataUnit>& timer);
// Builds, registers and gives the buttons; null when nothing was built.
std::shared_ptr<core::KingdomViewTimerDataUnit> StartStage(const MarchStage& stage, MarchButtons buttons);

AttackScoutNotificationUnit* MarkerOf(const core::KingdomViewTimerDataUnit& timer);
// The prison wagon shows when the key has at least `shortest` characters, and hides otherwise.
void PrisonByKey(const core::KingdomViewTimerDataUnit& timer, const std::string& key, std::size_t shortest = 2);
void SetPrison(const core::KingdomViewTimerDataUnit& timer, bool shown);

// The player's castle cell, as the map keeps it (the login's until the map has placed it).
glm::ivec2 OwnCastleCell();

}  // namespace marches
