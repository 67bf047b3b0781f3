#pragma once
// One look of a castle on the map: the icon the skin list shows for it, the skin's value, and its model under
// the castle object.

#include <string_view>

#include "city/city_enums.h"
#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace world {

struct CastleSkin {
    std::string_view castleIcon;  // an icon of the atlas
    EnumData::CastleSkins skinName = EnumData::CastleSkins::Default;
    engine::Handle<engine::Object> castleModel;
};

}  // namespace world
