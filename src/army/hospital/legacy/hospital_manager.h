#pragma once
// The first-generation hospital: the Hospital's levels, as every first-generation building manager keeps them,
// and a wounded list whose rows each limit their count by what the other rows leave of the stocks and of the
// hospital-wide healing limit. It sends nothing; nothing fills its rows unless a scene does.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "army/hospital/hospital_records.h"
#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "engine/render/sprite.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
namespace ui {
class ObjectPool;
}

namespace EnumData {
enum class HospitalPool : std::int32_t { HealingTroopsRow = 0 };
VH_JSON_ENUM(HospitalPool, HealingTroopsRow)
}  // namespace EnumData

namespace army::legacy {

class HealingTroopsScript;

class HospitalManager final : public city::legacy::BaseBuildingManagerClass {
public:
    // What healing costs: for one troop, or summed. Held in 64 bits, since a count times a cost soon runs
    // past the 32-bit range.
    struct ResourcesForHealing {
        std::int64_t foodReq = 0, woodReq = 0, stoneReq = 0, oreReq = 0, silverReq = 0, goldReq = 0;
        std::int64_t totalTimeRequired = 0;
        ResourcesForHealing() = default;
        ResourcesForHealing(std::int64_t food, std::int64_t wood, std::int64_t stone, std::int64_t ore,
                            std::int64_t silver, std::int64_t gold, std::int64_t time)
            : foodReq(food),
              woodReq(wood),
              stoneReq(stone),
              oreReq(ore),
              silverReq(silver),
              goldReq(gold),
              totalTimeRequired(time) {}
        friend ResourcesForHealing operator*(std::int64_t count, const ResourcesForHealing& each) {
            return {count * each.foodReq,   count * each.woodReq, count * each.stoneReq,         count * each.oreReq,
                    count * each.silverReq, count * each.goldReq, count * each.totalTimeRequired};
        }
    };

    // A count of troops with what healing them costs.
    struct TotalResourcesForHealing {
        std::int64_t hashTroopCountUnit = 0;
        ResourcesForHealing healingReosurcesUnit;
        friend TotalResourcesForHealing operator+(const TotalResourcesForHealing& a, const TotalResourcesForHealing& b);
        friend TotalResourcesForHealing operator-(const TotalResourcesForHealing& a, const TotalResourcesForHealing& b);
    };

    // One row's wounded kind.
    struct HealingData {
        ResourcesForHealing resourcesForHealing;  // for one troop
        std::int32_t totalHospitalised = 0;
        engine::Sprite goldIconSprite;
        engine::Sprite tierNoSprite;
        std::string troopName;
        std::string trainedTroopsID;
        std::string troopsStatsID;
        HealingData() = default;
        HealingData(engine::Sprite gold, engine::Sprite tier, std::string trainedId, std::string statsId,
                    std::string name, std::int32_t count, ResourcesForHealing each)
            : resourcesForHealing(each),
              totalHospitalised(count),
              goldIconSprite(gold),
              tierNoSprite(tier),
              troopName(std::move(name)),
              trainedTroopsID(std::move(trainedId)),
              troopsStatsID(std::move(statsId)) {}
    };

    struct HealingTimerData {
        std::string troopStatsID;
        std::int32_t countToHeal = 0;
    };

    // What a heal would ask for; it is never sent.
    struct CollectedHeal {
        std::vector<HealRootUnitObject> troops;
        std::vector<HealingTimerData> timers;
    };

    static inline engine::Handle<HospitalManager> instance;
    // Next row id; it only grows, for the whole run.
    static inline int hashID = 0;

    engine::Handle<ui::ObjectPool> hopsitalPool;    // row templates, by HospitalPool names
    engine::Handle<engine::Object> healingTimerGO;  // not used
    // One entry a row, at the row's id: its last count and costs.
    std::vector<TotalResourcesForHealing> HashList_totalResourcesForHealing;
    std::vector<engine::Handle<HealingTroopsScript>> hospitalisedTroopsList;
    engine::Handle<engine::Label> foodtext, woodText, oreText, silverText, stoneText, goldText;
    engine::Handle<engine::Label> timeText;
    engine::Handle<engine::Label> currentselectedTroopsToHeal;
    TotalResourcesForHealing totalResourcesAndcountData;
    float healingTimeFraction = 0.0f;  // scene value
    float healTroopsLimit = 0.0f;      // scene value: at most this many troops selected over all rows

    float TimeFraction() const { return healingTimeFraction; }
    float HealTroopLimit() const { return healTroopsLimit; }

    void Awake() override;

    int GetHashID();
    // Takes the row's new count into the totals and shows them.
    void SetResourcesUI(const ResourcesForHealing& each, std::int64_t count, int hashId);
    // The totals without that row.
    TotalResourcesForHealing OnSliderValChangedForHashIDGetAllResourcesExceptMine(int hashId) const;
    void SendTroopsToHospital(const std::string& trainedId, const std::string& statsId, std::int64_t count);
    void RefreshDataHospitalData();
    // What the selected rows would heal, when any troop is selected.
    CollectedHeal HealButton() const;
};

}  // namespace army::legacy
