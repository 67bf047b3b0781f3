#pragma once
// The simpler scrolling label that scene objects use on their own: it scrolls a text wider than its
// background like MarqueeTextManager1, but reads the widths from the rectangles' size settings, keeps no
// task, never closes and does not restart when shown again. The text is drawn as given (markup off).

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ui {

class MarqueeTextEffect final : public engine::Component {
public:
    float speed = 120.0f;
    float marueeTextSpacing = 160.0f;
    engine::Handle<engine::Label> first;
    engine::Handle<engine::Label> second;

    float textWidth = 0.0f;
    float bgWidth = 0.0f;
    glm::vec2 marqueeDir{-1.0f, 0.0f};
    float resetDis = 0.0f;
    bool switchVector = false;

    // Shows the text in `first` and starts measuring; a scroll already running goes on beside it.
    void ShowMarqueeString(std::string_view yourString);
    glm::vec2 CurrentFirst(glm::vec2 firstValue, glm::vec2 secondValue) const;

private:
    engine::Task Initialiser(std::string text);
    engine::Task Mover(float moveTo);
};

}  // namespace ui
