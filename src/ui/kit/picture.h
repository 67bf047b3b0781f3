#pragma once
// A building's picture set in a panel's brass rim, its corners rounded like a panel's: the head of the
// building screens. It fills its place (a fixed height in a column, or its anchors) and draws the building
// once, when it is first shown and whenever Show names another one. Troops and heroes have pictures of the same
// make.

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace ui {
class BuildingPortrait;
}

namespace kit {

// `height` 0 leaves its size to the caller (anchors); otherwise a column gives it that height at full width.
ui::BuildingPortrait& BuildingPicture(engine::Object& parent, std::string_view building, float height = 0.0f,
                                      std::string name = "Building Picture");

// A troop kind's picture (by catalogue id) or a hero's (by stats key), framed alike: a figure close up on the
// hilltop. `size` 0 leaves the size to the caller (anchors); otherwise the picture is a square of that side.
// Show another one later through the portrait's ShowTroop or ShowHero.
ui::BuildingPortrait& TroopPicture(engine::Object& parent, std::string_view troopId, float size = 0.0f,
                                   std::string name = "Troop Picture");
ui::BuildingPortrait& HeroPicture(engine::Object& parent, std::string_view heroId, float size = 0.0f,
                                  std::string name = "Hero Picture");

}  // namespace kit
