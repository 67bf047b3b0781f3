#pragma once
// An entry of a first-generation building list; its tap opens the building's description for the selected
// plot's list.

#include <string>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city::legacy {

class BuildingSelectionElement final : public engine::Component {
public:
    static inline engine::Handle<BuildingSelectionElement> instance;
    EnumData::Buildings nameOfSelectedBuilding = EnumData::Buildings::Academy;  // not read
    engine::Handle<engine::Label> thisName;
    engine::Handle<engine::Label> description;
    engine::Handle<engine::Image> image;

    void Awake() override { instance = engine::Handle<BuildingSelectionElement>(*this); }

    void OnBuildingClick();
    // Makes a tap on the entry's button its OnBuildingClick.
    void ButtonClickFunctionality();
};

}  // namespace city::legacy
