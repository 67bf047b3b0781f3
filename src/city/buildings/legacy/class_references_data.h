#pragma once
// The holder of the first-generation data assets, and the building lookups over the building lists. Where a
// scene carries it, its wake silences the whole log from then on.

#include <string_view>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace city::legacy {

class BuildingsListData;
struct BuildingInfoData;

class ClassReferencesData final : public engine::Component {
public:
    static inline engine::Handle<ClassReferencesData> instance;

    void Awake() override;

    // The packed building lists, made on first use and kept; null while the asset is missing or is something
    // else, and tried again at the next use.
    BuildingsListData* buildingsListData();

    // Urban list first, then rural; the first entry of that building name counts.
    EnumData::BuildTimes GetIfBuildingMultipleByName(std::string_view name);  // Multiple when none
    float GetBuildTimeByBuildingName(std::string_view name);                  // -1 when none
    engine::Sprite GetBuildingImageByBuildingName(std::string_view name);     // empty when none

private:
    const BuildingInfoData* FindByName(std::string_view name);
    engine::Handle<BuildingsListData> buildingsListData_;
};

}  // namespace city::legacy
