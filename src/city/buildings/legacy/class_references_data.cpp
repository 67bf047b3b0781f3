/*
 * Makes the packed building lists on demand and answers lookups by building name from them. The
 * public lookups go through FindByName, which asks buildingsListData for the lists, so the first
 * lookup may create the asset. A missing asset and an unknown name look the same to a caller: both
 * end in the lookup's fallback value.
 */
#include "city/buildings/legacy/class_references_data.h"

#include "city/buildings/legacy/buildings_list_data.h"
#include "city/buildings/legacy/legacy_paths.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace city::legacy {

void ClassReferencesData::Awake() {
    instance = engine::Handle<ClassReferencesData>(*this);
    engine::SetLogEnabled(false);
}

BuildingsListData* ClassReferencesData::buildingsListData() {
    if (BuildingsListData* kept = buildingsListData_.TryGet()) return kept;
    const engine::Templates& templates = engine::Current().Templates();
    if (!templates.Has(StringConstants::BUILDINGS_LIST_DATA_PATH)) return nullptr;
    engine::Object& asset = templates.Create(StringConstants::BUILDINGS_LIST_DATA_PATH, Owner());
    auto* lists = asset.GetComponent<BuildingsListData>();
    if (lists == nullptr) {
        // Without the component the object is of no use, and since the next call tries again,
        // leaving it would pile up one copy a call.
        asset.GetWorld().DestroyImmediate(asset);
        return nullptr;
    }
    // The object only carries data, so it is switched off; its lists are still read through the
    // kept handle.
    asset.SetActive(false);
    buildingsListData_ = engine::Handle<BuildingsListData>(*lists);
    return lists;
}

const BuildingInfoData* ClassReferencesData::FindByName(std::string_view name) {
    const BuildingsListData* lists = buildingsListData();
    if (lists == nullptr) return nullptr;
    for (int listIndex : {0, 1}) {
        // With a single list, index 1 stops here instead of reading past the end of the vector.
        if (static_cast<int>(lists->buildingDatabase.size()) <= listIndex) break;
        for (const BuildingInfoData& entry :
             lists->buildingDatabase[static_cast<std::size_t>(listIndex)].buildingInfoList) {
            // The match is on the enumerator's name, not on nameOfField, and it is exact, case
            // included.
            if (engine::NameOf(entry.name) == name) return &entry;
        }
    }
    return nullptr;
}

EnumData::BuildTimes ClassReferencesData::GetIfBuildingMultipleByName(std::string_view name) {
    const BuildingInfoData* entry = FindByName(name);
    return entry != nullptr ? entry->occurance : EnumData::BuildTimes::Multiple;
}

float ClassReferencesData::GetBuildTimeByBuildingName(std::string_view name) {
    const BuildingInfoData* entry = FindByName(name);
    return entry != nullptr ? entry->buildTime : -1.0f;
}

engine::Sprite ClassReferencesData::GetBuildingImageByBuildingName(std::string_view name) {
    const BuildingInfoData* entry = FindByName(name);
    // An entry without levels also gives an empty sprite, because front() on an empty vector is
    // undefined.
    if (entry == nullptr || entry->BuildingUnitLevelData.empty()) return {};
    return entry->BuildingUnitLevelData.front().inGameImage;
}

}  // namespace city::legacy
