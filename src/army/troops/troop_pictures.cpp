/*
 * Rebuilds the manager's four picture tables by walking the troop type and tier enumerations.
 * Lower-cased enumeration names form the ids, such as "calvary_knights", which tie each icon entry
 * to its model entry.
 */
#include "army/troops/troop_pictures.h"

#include <string>

#include "army/troops/troop_manager.h"
#include "art/army/army_models.h"
#include "engine/json/json_enum_names.h"

namespace army {
namespace {

// An enumeration name in lower case: "CALVARY" gives "calvary".
std::string Lower(std::string_view name) {
    // Only the letters A to Z change, whatever the locale, so the ids stay the same on every
    // machine.
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

}  // namespace

void FillTroopPictures(TroopManager& troops) {
    using EnumData::TroopTierType;
    using EnumData::TroopType;
    // Emptying the tables first lets a repeated call replace the entries instead of doubling them.
    troops.imageIcons.clear();
    troops.modelsTroopInfo.clear();
    troops.tierNumberSprites.clear();
    troops.troopTypeSprites.clear();
    // Both loops need enumerators that run without gaps from 0; a type placed after TRAPS, or a
    // tier after KNIGHTS, would get no pictures.
    for (int type = 0; type <= static_cast<int>(TroopType::TRAPS); ++type) {
        const auto troopType = static_cast<TroopType>(type);
        const std::string typeName = Lower(engine::NameOf(troopType));
        troops.troopTypeSprites.push_back({troopType, "troop-type-" + typeName});
        for (int tier = 0; tier <= static_cast<int>(TroopTierType::KNIGHTS); ++tier) {
            const auto tierType = static_cast<TroopTierType>(tier);
            // One kind a tier: its troop id is the type and the tier, and names its icon.
            const std::string id = typeName + "_" + Lower(engine::NameOf(tierType));
            troops.imageIcons.push_back({id, troopType, tierType});
            // The id is captured by value because the builder outlives this pass of the loop.
            troops.modelsTroopInfo.push_back(
                {[id](engine::Object& parent) -> engine::Object& { return art::BuildTroopModel(parent, id); }, id, id});
        }
    }
    for (int tier = 1; tier <= 4; ++tier) {
        troops.tierNumberSprites.push_back(
            {tier, "troop-frame-" + std::to_string(tier), "troop-tier-" + std::to_string(tier)});
    }
}

}  // namespace army
