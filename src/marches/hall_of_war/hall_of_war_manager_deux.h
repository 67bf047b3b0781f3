#pragma once
// The hall of war: the level of each of the player's halls, the table of what each level gives, and the rally
// capacity of the hall last chosen for a rally. It also keeps the rallies that are no marches yet: the rally list
// (the rallies the player waits in, each a countdown to its start) and the alliance's war list (the members'
// rallies still open to join, each with its join button), and restores at start-up the rallies the player takes
// part in and those marching on the player.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "engine/base/handle.h"

namespace core {
struct TimerDataUnit;
}
namespace engine {
class Object;
}
namespace ui {
class ObjectPool;
}

namespace marches {

struct AllRallyData;
struct AllRallyInWhichYouAreAMember;
namespace RallyAttackData {
struct RootObject;
}

class HallOfWarManagerDeux : public city::RegistryManager<HallOfWarManagerDeux> {
public:
    using city::RegistryManager<HallOfWarManagerDeux>::RegistryManager;

    // The parameters of the hall's level last loaded; the first one's value is the rally capacity.
    std::vector<city::ModifyingParam> modParamList;
    engine::Handle<ui::ObjectPool> objPool;  // the benefit row, "BuildingBenefitsPrefab"
    std::vector<engine::Handle<engine::Object>> goListToClear;
    // Puts away the screens a rally's join button stands on (the war list, the timer panels) as the set-out
    // screen opens.
    std::function<void()> closeRallyScreens;

    void InitializeHallOfWarBenefits(const std::vector<city::BuildingLevelSpecific>& levels);
    // Loads that hall's level parameters; an unknown plot or level is logged and the old ones stay.
    void SetModPanelText(const std::string& plot_id);
    // The rally capacity, or none while no level is loaded.
    std::optional<std::int64_t> RallyCapacity() const;

    // A rally's countdown with its join button, in the war list or in the rally list; null when the id runs.
    std::shared_ptr<core::TimerDataUnit> GetRallyDataTimerDataUnit(
        std::int32_t totalTime, std::int32_t executionTime, const std::string& ownerName, const std::string& victimName,
        const std::string& timerDicID, const std::string& rallyID, glm::ivec2 ownerCoordinate, bool isInAllianceWarUI);
    // Puts a member's rally in the war list and starts its countdown.
    void AddRallyElement(std::int32_t totalTime, std::int32_t executionTime, const std::string& owner_id,
                         const std::string& ownerName, const std::string& targetName, glm::ivec2 ownerCoordinate,
                         const std::string& timerID, const std::string& rallyID);

    // The start-up restores: the rallies the player takes part in, and those marching on the player.
    void GetAllRallyDataUserMemberOf();
    void getRunningRalliesOnMe();
    void OnRalliesUserIsMemberOf(const AllRallyInWhichYouAreAMember& reply);
    void OnRunningRalliesOnMe(const RallyAttackData::RootObject& reply);
    // The alliance's rally list: each member's rally still counting down, but the player's own.
    void OnAllianceRallies(const AllRallyData& reply);

    // The join button of a rally's countdown: to the set-out screen, to send troops to the owner's castle.
    static void JoinRallyPressed(const std::string& rallyID, glm::ivec2 ownerCoordinate);
};

}  // namespace marches
