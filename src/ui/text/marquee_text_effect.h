#pragma once
// The simpler scrolling label that scene objects use on their own: it scrolls a text wider than its
// background like MarqueeTextManager1, but reads the widths from the rectangles' size settings, keeps no
// task, never closes and does not restart when shown again. The text is drawn as given (markup off).

#include <string>
#include <string_view>

#include "ui/text/marquee_text_base.h"

namespace ui {

class MarqueeTextEffect final : public MarqueeTextBase {
public:
    // Shows the text in `first` and starts measuring; a scroll already running goes on beside it.
    void ShowMarqueeString(std::string_view yourString);

private:
    engine::Task Initialiser(std::string text);
};

}  // namespace ui
