#pragma once
// One row of the troop catalogue: a troop kind as the game shows and counts it, built from its static row and
// the scene's pictures when the gameplay scene wakes. Every screen that shows a kind looks it up by troop id.
//
// The row is shared: `troopAmountTrained` and `trainedTroopsID` hold what the screen that last loaded counts
// wrote into them, so a reader that needs its own counts loads them first.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace army {

// Builds a kind's 3D model under a parent. Empty while no model is known for the kind.
using TroopModelTemplate = std::function<engine::Object&(engine::Object& parent)>;

struct TroopDataUnit {
    std::string troopName;
    std::string troopID;
    std::string trainedTroopsID;  // the player's trained-troop record id, written by selector rows
    std::string troopType;        // an EnumData::TroopType name
    std::string troopTierName;    // an EnumData::TroopTierType name
    std::string strengthVs;
    std::string weakVs;
    TroopModelTemplate model;
    std::string modelGoldImage;  // icon names
    std::string tierSprite;
    std::string troopTypeSprite;
    std::string troopTierFrameSprite;
    std::int32_t researchInt = -1;  // the lesson that opens the tier; -1 when it is always open
    std::int32_t order_number = 0;
    std::int64_t troopAmountTrained = 0;
    std::int32_t health = 0;
    std::int32_t attack = 0;
    std::int32_t defense = 0;
    std::int32_t troopUpkeep = 0;
    std::int64_t troopSpeed = 0;
    std::int32_t trainingTime = 0;
    std::int32_t troopLoadCapacity = 0;
    std::int32_t woodToTrain = 0;
    std::int32_t stoneToTrain = 0;
    std::int32_t oreToTrain = 0;
    std::int32_t foodToTrain = 0;
    std::int32_t silverToTrain = 0;
    std::int32_t goldToTrain = 0;
    std::int32_t woodToHeal = 0;
    std::int32_t stoneToHeal = 0;
    std::int32_t oreToHeal = 0;
    std::int32_t foodToHeal = 0;
    std::int32_t silverToHeal = 0;
    std::int32_t goldToHeal = 0;
    std::int32_t timeToHeal = 0;
};

}  // namespace army
