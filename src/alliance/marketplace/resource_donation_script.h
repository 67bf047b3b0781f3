#pragma once
// One resource's row on the sending screen: a slider for the share of the marketplace's capacity, and the amount
// it comes to.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace alliance {

class ResourceDonationScript final : public engine::Component {
public:
    using engine::Component::Component;

    engine::Handle<engine::Slider> sliderUI;
    engine::Handle<engine::Label> resourceCountText;
    std::int32_t resourceSelected = 0;

    void OnSliderValChanged();
    void ResetVals();
    void ShowCapacity();  // "selected/capacity"
};

}  // namespace alliance
