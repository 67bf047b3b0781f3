#pragma once
// A label that scrolls its text sideways, in two copies one after the other, when the text is wider than the
// component's own rectangle (the masked background); a text that fits, or exactly fills it, stands still.
//
// Timer rows and report rows call ShowMarqueeString and CloseMarqueeString. A text given while the label is
// hidden is remembered and shown, from the start, when it is shown again. The texts are drawn as they are
// given (markup off): they often hold names that other players chose.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ui {

class MarqueeTextManager1 final : public engine::Component {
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
    float resetDis = 0.0f;  // textWidth + marueeTextSpacing: the distance between the copies

    engine::TaskHandle marqueeCor;  // the measuring or moving task now running
    std::string toShowstring;
    bool isAssigned = false;
    bool switchVector = false;  // false while `first` leads, true while `second` does

    void ShowMarqueeString(std::string_view yourString);
    // Stops the scrolling and leaves both copies hidden, empty and at the start.
    void CloseMarqueeString();
    glm::vec2 CurrentFirst(glm::vec2 firstValue, glm::vec2 secondValue) const;

    void OnEnable() override;

private:
    engine::Task Initialiser(std::string text);
    engine::Task Mover(float moveTo);
};

}  // namespace ui
