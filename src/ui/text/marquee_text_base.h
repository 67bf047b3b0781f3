#pragma once
// What the two scrolling labels share: the two copies of the text, the measured widths and the loop that moves
// the leading copy out and sends it round behind the other, a fixed step once a frame.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ui {

class MarqueeTextBase : public engine::Component {
public:
    // Scene settings.
    float speed = 120.0f;                 // canvas units a fixed step, once a frame
    float marueeTextSpacing = 160.0f;     // from the end of one copy to the start of the next
    engine::Handle<engine::Label> first;  // both copies are children of this component's rectangle
    engine::Handle<engine::Label> second;

    // Measured when the scrolling starts.
    float textWidth = 0.0f;
    float bgWidth = 0.0f;
    glm::vec2 marqueeDir{-1.0f, 0.0f};
    float resetDis = 0.0f;      // textWidth + marueeTextSpacing: the distance between the copies
    bool switchVector = false;  // false while `first` leads, true while `second` does

    glm::vec2 CurrentFirst(glm::vec2 firstValue, glm::vec2 secondValue) const {
        return switchVector ? secondValue : firstValue;
    }

protected:
    // Moves the copies until a copy goes; `moveTo` is how far the leading one travels before it wraps.
    engine::Task Mover(float moveTo);
};

}  // namespace ui
