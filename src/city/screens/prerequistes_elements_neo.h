#pragma once
// A requirement row of the upgrade panels: what is needed, whether it is met, and the figures.

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city {

class PrerequistesElementsNeo final : public engine::Component {
public:
    engine::Handle<engine::Image> prerequisteElementImage;
    engine::Handle<engine::Image> statusImage;
    engine::Handle<engine::Label> valueText;
    // Shows the row as met or not; the row's look knows how.
    std::function<void(bool met)> showMet;

    // Fills the row and hands it to the resource panel, whose next setup removes it.
    void SetPrerequistesElementsData(const engine::Sprite& imageSprite, const engine::Sprite& statusSprite,
                                     const std::string& valueTextString);
};

}  // namespace city
