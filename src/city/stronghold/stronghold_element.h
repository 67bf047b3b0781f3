#pragma once
// A row of the stronghold's building list: a building kind with its highest level, whose tap folds out one row
// per plot of that kind; or one of those plot rows.

#include <string>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace city {

class StrongholdElement final : public engine::CloneableComponent<StrongholdElement> {
public:
    engine::Handle<engine::Image> buildingElementUIImage;
    engine::Handle<engine::Label> buildingText;
    engine::Handle<engine::Label> buildingLevelText;
    EnumData::Buildings buildings = EnumData::Buildings::Academy;
    engine::Handle<engine::Object> sideArrow;
    engine::Handle<engine::Object> downArrow;
    bool isOpen = false;

    // The row's own button: folds its plots out, or back in.
    void ShowBuildings();
    void SetElements(const engine::Sprite& sprite, const std::string& buildingName, const std::string& buildingLevel);
    void UpdateElement(const std::string& level);
    // The name the row shows.
    std::string Name() const;
    void ShowArrows(bool open);
};

}  // namespace city
