#pragma once
// The scrolling label as screens place it: a masked background holding two copies of one text, each sized
// to its text. Timer rows and report rows build theirs here and call ShowMarqueeString on what it returns.

#include <string>

#include <glm/glm.hpp>

#include "ui/kit/theme.h"

namespace engine {
class Object;
}

namespace ui {

class MarqueeTextManager1;
class MarqueeTextEffect;

// The label's rectangle is `size` centred in `parent`; a row re-anchors it as its layout needs.
MarqueeTextManager1& MakeMarqueeLabel(engine::Object& parent, glm::vec2 size,
                                      const kit::theme::TextStyle& style = kit::theme::text::kRow,
                                      std::string name = "Marquee");
// The same piece with the simpler effect that scene objects use on their own.
MarqueeTextEffect& MakeMarqueeEffectLabel(engine::Object& parent, glm::vec2 size,
                                          const kit::theme::TextStyle& style = kit::theme::text::kRow,
                                          std::string name = "Marquee");

}  // namespace ui
