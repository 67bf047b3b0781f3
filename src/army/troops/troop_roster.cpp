// The troop roster: the player's trained troops grouped by type, rebuilt from scratch on every inventory
// answer. A header per type (every troop type, even with none trained; traps only when the answer lists them),
// and under it one folded row per kind with troops.

#include "army/troops/troop_inventory.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_stats_holder.h"
#include "army/troops/troopchar.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/navigation/object_pool.h"
#include "ui/scroll/scroll_view_mod0.h"

namespace army {
namespace {

// These names must equal the ones BuildTroopRoster registers in the pool, or no header or row can
// be made.
constexpr const char* kHeaderTemplate = "TroopTypePrefab";
constexpr const char* kRowTemplate = "SelectedTroopTypePrefab";

}  // namespace

void TroopManager::OpenTroopMasterTrainer() {
    TroopInventory::GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom::MasterTroopTraining);
}

// Rows go back before their header because they are reached through its list. That list is emptied
// as well, so a header taken from the pool again does not start with rows of its last use.
void TroopManager::ReturnRoster() {
    for (const auto& header : troopTrainingObjectsList) {
        Troopchar* live = header.TryGet();
        if (live == nullptr) continue;
        for (const auto& row : live->troopStatsHolderList) {
            if (TroopStatsHolder* shown = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
        }
        live->troopStatsHolderList.clear();
        ui::ObjectPool::ReturnObjectToPool(live->Owner());
    }
    troopTrainingObjectsList.clear();
    troopTypeCountDic.clear();
}

// Gives null when the pool is gone or its object carries no Troopchar; callers then go on without
// that header.
Troopchar* TroopManager::AddTypeHeader(const std::string& troopType, std::int64_t count) {
    ui::ObjectPool* pool = barrackPool.TryGet();
    engine::Object* object = pool != nullptr ? pool->GetObjectFromPool(kHeaderTemplate) : nullptr;
    Troopchar* header = object != nullptr ? object->GetComponent<Troopchar>() : nullptr;
    if (header == nullptr) {
        engine::LogError("TroopManager: no roster header for {}", troopType);
        return nullptr;
    }
    // A pooled header may still hold the total of an earlier use, so it is zeroed before being set
    // up.
    header->updatedCount = 0;
    header->InitialiseTroopChar(GetTroopTypeSprite(troopType).value_or(""), troopType, count);
    // A reused object can stand anywhere among its siblings; moving it last keeps headers in the
    // order they were added.
    object->SetAsLastSibling();
    // The header is recorded twice: by type for the lookup while filling, and in the list that
    // ReturnRoster walks.
    troopTypeCountDic.emplace_back(troopType, engine::Handle<Troopchar>(*header));
    troopTrainingObjectsList.emplace_back(*header);
    return header;
}

// Old objects return to the pool first, so this fill can reuse them. Each owned kind then updates
// its catalogue row, finds or adds its type's header, and gets a row of its own.
void TroopManager::OnResponsereceivedForTroopMasterTrainer(const AllTrainedTroopsData& answer) {
    mallTrainedTroopsData = answer;
    ReturnRoster();
    ui::ObjectPool* pool = barrackPool.TryGet();
    for (const TrainedTroopsData& owned : answer.data) {
        const std::shared_ptr<TroopDataUnit> row = GetTroopDataUnit(owned.troop_statistics_id);
        // A kind the catalogue does not know adds neither a header nor a row.
        if (row == nullptr) continue;
        // Stored even when the count is zero, so the shared row does not keep an outdated number.
        row->troopAmountTrained = owned.total_trained_troops_count;
        Troopchar* header = nullptr;
        // A header whose object has died leaves this null, and a new one is then added for the
        // type.
        for (auto& [type, existing] : troopTypeCountDic) {
            if (type == row->troopType) header = existing.TryGet();
        }
        if (header != nullptr) {
            header->UpdateTroopTypeCount(owned.total_trained_troops_count);
        } else {
            header = AddTypeHeader(row->troopType, owned.total_trained_troops_count);
            if (header == nullptr) continue;
        }
        // A kind with none trained still brings up its type's header, which is how traps can show
        // with a count of 0.
        if (owned.total_trained_troops_count <= 0 || pool == nullptr) continue;
        engine::Object* object = pool->GetObjectFromPool(kRowTemplate);
        TroopStatsHolder* kind = object != nullptr ? object->GetComponent<TroopStatsHolder>() : nullptr;
        if (kind == nullptr) {
            engine::LogError("TroopManager: no roster row for {}", row->troopID);
            continue;
        }
        kind->InitialiseTroopStats(row);
        // Right after its header, so a type's rows stand in reverse answer order.
        object->SetSiblingIndex(header->Owner().SiblingIndex() + 1);
        object->SetActive(false);
        header->troopStatsHolderList.emplace_back(*kind);
    }
    // The spellings must match the catalogue's troopType strings exactly, or a type would get a
    // second header. These headers come after those from the answer.
    for (const char* type : {"CALVARY", "SEIGE", "INFANTRY", "RANGED"}) {
        bool present = false;
        for (const auto& [name, header] : troopTypeCountDic) present = present || name == type;
        // Added only once the search loop has ended, since AddTypeHeader grows the very container
        // that loop walks.
        if (!present) AddTypeHeader(type, 0);
    }
    if (ui::ScrollViewMod0* list = scrollViewMod.TryGet()) list->ResetScrollBar();
}

}  // namespace army
