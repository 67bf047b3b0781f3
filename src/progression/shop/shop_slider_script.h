#pragma once
// The quantity slider: 1 to 10 units of the row in hand, bought (Buy) or used (Use). It keeps its position
// between openings; the server decides whether the player owns enough.

#include <cstdint>
#include <functional>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Slider;
}  // namespace engine

namespace progression {

class ShopItemScript;

class ShopSliderScript final : public engine::Component {
public:
    engine::Handle<engine::Object> shopSliderNode;  // the slider's panel, over the shop
    engine::Handle<engine::Label> shopSliderText;
    engine::Handle<engine::Label> shopItemText;
    engine::Handle<engine::Image> shopItemImageIcon;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Button> selectMaxButton;
    engine::Handle<engine::Button> useItemButton;
    engine::Handle<engine::Button> buyItemButton;
    std::int32_t valToUse = 1;
    std::int32_t maxElementsToUse = 10;
    engine::Handle<ShopItemScript> currentSelectedPackData;
    // Set by a city timer's owner while its speed-up is under way; takes the chosen quantity.
    std::function<void(std::int32_t quantity)> onItemUsed;

    static ShopSliderScript* Instance();

    void SetUpSlideVal(ShopItemScript& row);
    void OnSlideValChanged();
    void Plus();
    void Minus();
    void Max();
    void PurchaseItem();
    void UseItem();
    void Close();

private:
    void ShowValue();
};

}  // namespace progression
