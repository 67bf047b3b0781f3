#pragma once
// One row of the reward popup: an item granted by the gift, an alliance gift, a title or a monster kill.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace progression {

struct ShopPackDataUnit;

class GiftRewardItemPopulator final : public engine::Component {
public:
    engine::Handle<engine::Label> itemNameText;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Label> itemQuantityText;

    void PopulateFields(const ShopPackDataUnit& item, const std::string& quantity);
};

}  // namespace progression
