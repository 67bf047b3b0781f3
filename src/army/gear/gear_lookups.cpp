// Finding rows of the gear table and summing the boosts of the equipped gear.

#include <string>

#include "army/gear/gear_manager.h"
#include "engine/json/json_enum_names.h"

namespace army {

// The pointers lead into the shared table, not to copies, so they hold only as long as its `data`
// is not changed. Rows keep the table's order, and an unknown key gives an empty list.
std::vector<const HeroGearDataUnit*> GearManager::getGearsInfo(std::string_view stat_key) const {
    std::vector<const HeroGearDataUnit*> rows;
    for (const HeroGearDataUnit& row : HeroGearStats::Shared().data) {
        if (row.type == stat_key) rows.push_back(&row);
    }
    return rows;
}

// Several rows can share a type; this gives the first in table order, or null.
const HeroGearDataUnit* GearManager::getGearInfo(std::string_view stat_key) const {
    for (const HeroGearDataUnit& row : HeroGearStats::Shared().data) {
        if (row.type == stat_key) return &row;
    }
    return nullptr;
}

const HeroGearDataUnit* GearManager::getGearInfo(std::string_view stat_key, std::string_view category) const {
    for (const HeroGearDataUnit& row : HeroGearStats::Shared().data) {
        if (row.type == stat_key && row.category == category) return &row;
    }
    return nullptr;
}

const ForgingIconsData* GearManager::getSpriteByType(std::string_view type) const {
    for (const ForgingIconsData& icons : forgingIcons) {
        if (icons.type == type) return &icons;
    }
    return nullptr;
}

// A piece counts when its status is 1, the value refreshGear treats as worn. Its row must match in
// type, category and id, as one type can have rows in several categories.
HeroGearLevelSpecific GearManager::getTotalBoost(int pGearType) const {
    HeroGearLevelSpecific total;
    const std::string_view category = engine::NameOf(static_cast<EnumData::GearCategory>(pGearType));
    for (const ForgedGear& gear : forgedItems) {
        if (gear == nullptr || gear->status != 1) continue;
        for (const HeroGearDataUnit* row : getGearsInfo(gear->stat_key)) {
            if (row->category != category || row->_id != gear->gear_id) continue;
            // Levels count from 1 and the table from 0, so level 3 reads index 2. Level 0 would
            // wrap to a huge index here, which is why the next test also checks the level itself.
            const auto level = static_cast<std::size_t>(gear->gear_level - 1);
            // A level outside the row's table adds nothing.
            if (gear->gear_level < 1 || level >= row->level_specifics.size()) continue;
            const HeroGearLevelSpecific& boost = row->level_specifics[level];
            // Only these six fields are added up; a new boost must be added here to count.
            total.construction_boost += boost.construction_boost;
            total.research_boost += boost.research_boost;
            total.training_boost += boost.training_boost;
            total.attack_boost += boost.attack_boost;
            total.defence_boost += boost.defence_boost;
            total.monster_attack_boost += boost.monster_attack_boost;
        }
    }
    return total;
}

}  // namespace army
