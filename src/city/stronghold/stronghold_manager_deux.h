#pragma once
// The stronghold's level and the city-wide figures that follow from it: march size and slots, alliance helps,
// encampments, and the attack, defence, health, rally and production boosts that research, VIP and the shop
// add. Other features read the totals directly. It also fills the stronghold's panel: the boost list with the
// troops' feast countdown, the list of the player's buildings at their highest levels, and the unlocked skins.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/city_enums.h"
#include "city/registries/level_registry.h"
#include "city/stronghold/stronghold_records.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace army {
struct AllTrainedTroopsData;
}

namespace city {

class ActiveBoostElement;
class CastleSkinElement;
class StrongholdElement;

class StrongholdManagerDeux : public RegistryManager<StrongholdManagerDeux> {
public:
    // Every frame it moves the feast countdown on, while the panel is shown.
    StrongholdManagerDeux() : RegistryManager<StrongholdManagerDeux>(engine::kUpdatePhase) {}

    // The totals: boosts in whole percents, productions an hour.
    std::int64_t currentMarchSize = 0;
    std::int64_t currentMaxMarchSlots = 0;
    std::int64_t currentMaxAllianceHelps = 0;
    std::int64_t currentMaxEncampmentSlots = 0;
    std::int64_t currentFarmActiveBoost = 0;
    std::int64_t farmProductionPerHour = 0;
    std::int64_t currentMineActiveBoost = 0;
    std::int64_t mineProductionPerHour = 0;
    std::int64_t currentLoggingCampActiveBoost = 0;
    std::int64_t loggingCampProductionPerHour = 0;
    std::int64_t currentVillaActiveBoost = 0;
    std::int64_t vilaProductionPerHour = 0;
    std::int64_t currentQuarryActiveBoost = 0;
    std::int64_t quarryProductionPerHour = 0;
    std::int64_t currentAttackActiveBoost = 0;
    std::int64_t currentDefenseActiveBoost = 0;
    std::int64_t currentHealthActiveBoost = 0;
    std::int64_t currentRallySizeActiveBoost = 0;
    AttackBoost allAttackBoosts;

    // ---- the panel (scene parts)
    engine::Handle<ui::ObjectPool> strongholdObjectPool;  // rows named as EnumData::StrongholdPool
    std::vector<engine::Handle<CastleSkinElement>> castleSkinElementList;
    std::vector<engine::Handle<StrongholdElement>> strongholdElementList;
    std::vector<engine::Handle<StrongholdElement>> strongholdBuildingChildElementList;
    engine::Handle<engine::Object> boostPrefabHolder;
    engine::Handle<engine::Object> strongholdDescriptionScreen;
    engine::Handle<ActiveBoostElement> feastTimerElement;
    engine::Handle<ActiveBoostElement> troopUpkeepElement;
    double timeLeft = 0.0;
    std::int64_t totalUpkeepCost = 0;
    engine::Handle<engine::Object> buildingsHeading;
    engine::Handle<engine::Object> castleSkinHeading;

    void Update() override;

    // ---- totals
    void RefreshActiveBoosts();
    void ResetAllBoostData();
    double GetTotalProductionPerHour(EnumData::Buildings building) const;

    // ---- the panel
    void UpdateStrongholdUIData();
    // The stronghold panel's row of one building kind, after that kind's plots changed.
    void UpdateStrongholdPanel(const std::string& buildingID);
    StrongholdElement* GetStrongholdElement(const std::string& buildingID) const;
    void ShowAllChildBuildings(StrongholdElement& parentElement, EnumData::Buildings building_id);
    void ClearAllBuildingsChildrens();
    // The heading over the panel's building list.
    void SetBuildingsHeading(std::string_view heading);
    void UpdateUserCastleSkinMenu();
    // The trained troops asked for by the panel: their food upkeep.
    void TotalTrainedTroopsResponce(const army::AllTrainedTroopsData& trainedTroopsData);
    void ClearAllCastleSkinElements();

    // The time to the next feast at 23:45, in seconds, from a local time of day.
    static double SecondsToFeast(int hour, int minute, int second, int millisecond);
    // A time span as days:hours:minutes:seconds with the leading zero fields dropped ("05:00", "13:45:00").
    static std::string FeastCountdown(double seconds);

private:
    // A stronghold parameter at the highest stronghold level, if there is one.
    std::optional<std::int64_t> Param(EnumData::StrongholdFunctions function) const;
    engine::Object* Row(EnumData::StrongholdPool kind) const;
    void AddHeading(std::string_view text);
    ActiveBoostElement* AddBoostRow(std::string_view text);
    void OnServerTime(std::int64_t servertimestamp);

    std::int64_t feastShown_ = -1;  // the whole second the feast row shows
    bool feastKnown_ = false;       // a server time has set `timeLeft`: until then the row keeps its text
};

}  // namespace city
