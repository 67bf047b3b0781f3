#pragma once
// A row of the stronghold's skin list: one unlocked castle skin, with the Apply button that makes it the skin
// the player's castle wears on the kingdom map.

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace city {

class CastleSkinElement final : public engine::Component {
public:
    engine::Handle<engine::Image> castleSkinIcon;
    engine::Handle<engine::Label> castleSkinName;
    engine::Handle<engine::Button> applySkinButton;
    EnumData::CastleSkins castleSkin = EnumData::CastleSkins::Default;

    void PopulateFields(EnumData::CastleSkins skin);
    void ApplyNewSkin();
    void EnableApplyButton(bool status);

private:
    void OnSkinApplied(const std::string& json);
};

}  // namespace city
