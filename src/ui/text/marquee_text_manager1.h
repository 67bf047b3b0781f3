#pragma once
// A label that scrolls its text sideways, in two copies one after the other, when the text is wider than the
// component's own rectangle (the masked background); a text that fits, or exactly fills it, stands still.
//
// Timer rows and report rows call ShowMarqueeString and CloseMarqueeString. A text given while the label is
// hidden is remembered and shown, from the start, when it is shown again. The texts are drawn as they are
// given (markup off): they often hold names that other players chose.

#include <string>
#include <string_view>

#include "ui/text/marquee_text_base.h"

namespace ui {

class MarqueeTextManager1 final : public MarqueeTextBase {
public:
    engine::TaskHandle marqueeCor;  // the measuring or moving task now running
    std::string toShowstring;
    bool isAssigned = false;

    void ShowMarqueeString(std::string_view yourString);
    // Stops the scrolling and leaves both copies hidden, empty and at the start.
    void CloseMarqueeString();

    void OnEnable() override;

private:
    engine::Task Initialiser(std::string text);
};

}  // namespace ui
