/*
 * Bounds-checked lookups into the building lists, each built on the one before: a level needs its
 * entry, and an entry needs its list. The step that fails writes the log line and the ones above
 * it pass the null on silently, so one bad index is logged once.
 */
#include "city/buildings/legacy/buildings_list_data.h"

#include <cstddef>

#include "engine/base/log.h"

namespace city::legacy {

const BuildingDatabase* BuildingsListData::List(int listIndex) const {
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= buildingDatabase.size()) {
        engine::LogError("building lists: no list {} among {}", listIndex, buildingDatabase.size());
        return nullptr;
    }
    // The pointer leads into the vector itself, so it dangles once the lists are resized or
    // replaced.
    return &buildingDatabase[static_cast<std::size_t>(listIndex)];
}

const BuildingInfoData* BuildingsListData::Entry(int listIndex, int entryIndex) const {
    const BuildingDatabase* list = List(listIndex);
    if (list == nullptr) return nullptr;
    if (entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= list->buildingInfoList.size()) {
        engine::LogError("building lists: list {} has no entry {}", listIndex, entryIndex);
        return nullptr;
    }
    return &list->buildingInfoList[static_cast<std::size_t>(entryIndex)];
}

const BuildingUnitLevelData* BuildingsListData::FirstLevel(int listIndex, int entryIndex) const {
    const BuildingInfoData* entry = Entry(listIndex, entryIndex);
    if (entry == nullptr) return nullptr;
    if (entry->BuildingUnitLevelData.empty()) {
        engine::LogError("building lists: entry {} of list {} has no level", entryIndex, listIndex);
        return nullptr;
    }
    return &entry->BuildingUnitLevelData.front();
}

}  // namespace city::legacy
