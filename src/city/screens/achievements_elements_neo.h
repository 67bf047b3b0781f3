#pragma once
// A reward row of the upgrade panels.

#include <string>

#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city {

class AchievementsElementsNeo final : public engine::Component {
public:
    engine::Handle<engine::Label> valueText;
    engine::Handle<engine::Image> achievementSprite;

    // Fills the row and hands it to the resource panel, whose next setup removes it.
    void SetrewardsElementsData(const engine::Sprite& imageSprite, const std::string& valueTextString);
};

}  // namespace city
