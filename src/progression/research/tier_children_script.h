#pragma once
// One tier row of a lesson page: how many of the tier's levels are researched, and whether the tier is done,
// open (its button leads to the next level) or still locked behind the tier before it.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace progression {

struct TierInfoUI;

class TierChildrenScript final : public engine::Component {
public:
    engine::Handle<engine::Label> myLevelUI;  // "2/5"
    engine::Handle<engine::Image> TierStatus;
    engine::Handle<engine::Button> TierButton;
    engine::Handle<engine::Image> tierIconImage;
    engine::Handle<engine::Image> tierNoImage;
    engine::Handle<engine::Image> tierFrameImage;
    std::int32_t myLevel = 0;
    bool IsMaxed = false;
    bool IsUnlocked = false;
    // Icon names of the three states.
    std::string MaxedImage;
    std::string noneImage;
    std::string unlockImage;

    // Shows the state: maxed and locked rows can't be tapped, the open one can.
    void SetStatus();
    void SetImageSprite(const std::string& imageSp);
    void SetTierInfoUI(const TierInfoUI& tierInfoSprite);
    void SetLevelText(std::int32_t level, std::int32_t cap);
};

}  // namespace progression
