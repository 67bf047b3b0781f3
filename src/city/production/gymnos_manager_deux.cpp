/*
 * Shows the share of experience a hero keeps, once for a single plot's level and once as a table
 * over the levels. Both take it from the same position in a level's parameter list, and both check
 * the list's length before reading. The table's rows are borrowed from a pool, and goListToClear
 * remembers them so that the next rebuild can give them back.
 */
#include "city/production/gymnos_manager_deux.h"

#include "city/buildings/building_manager.h"
#include "city/production/gymnos_prefab_holder.h"
#include "city/production/producer_panel.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_pool.h"

namespace city {

void GymnosManagerDeux::SetModPanelText(const std::string& plot_id) {
    const BuildingInfoDataRarid* row = PanelRow(*this, "Gymnos", plot_id);
    if (row == nullptr) return;
    const auto index = static_cast<std::size_t>(EnumData::GymnosFunction::Hero_Xp_Retention);
    // The index is 1, so the list needs at least two entries; a value of 30 is shown as "30 %".
    if (index >= row->modParamList.size()) {
        engine::LogError("Gymnos: level {} has no parameter {}", row->nextLevel, index);
        return;
    }
    if (engine::Label* text = heroXPRetainedText.TryGet()) {
        text->SetText(std::to_string(row->modParamList[index].value) + " %");
    }
}

void GymnosManagerDeux::GenerateGymnosBuildingData(const std::vector<BuildingLevelSpecific>& levels) {
    // The old rows go back before new ones are asked for, so the pool can hand them out again.
    // This also happens when the pool turns out to be missing, which leaves the table empty.
    for (const auto& row : goListToClear) {
        if (engine::Object* object = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(*object);
    }
    goListToClear.clear();
    ui::ObjectPool* pool = objPool.TryGet();
    if (pool == nullptr) {
        engine::LogError("GymnosManagerDeux: no row pool for the table");
        return;
    }
    // The rows show what the panel shows: the experience a hero keeps, parameter 1.
    const auto index = static_cast<std::size_t>(EnumData::GymnosFunction::Hero_Xp_Retention);
    for (const BuildingLevelSpecific& level : levels) {
        if (index >= level.modifying_params.size()) {
            engine::LogError("Gymnos: level {} has no parameter {}; the table stops there", level.level, index);
            // Rows made for earlier levels stay in the table.
            return;
        }
        engine::Object* row = pool->GetObjectFromPool("GymnosElementPrefab");
        if (row == nullptr) return;
        if (auto* holder = row->GetComponent<GymnosPrefabHolder>()) {
            holder->InitialisePrefab(level.level, level.modifying_params[index].value);
        }
        // Kept even when the row has no holder component, so that it still returns to the pool on
        // the next rebuild.
        goListToClear.emplace_back(*row);
    }
}

}  // namespace city
