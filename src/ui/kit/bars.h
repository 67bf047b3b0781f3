#pragma once
// The pieces of the gameplay screen's bars: the ink bar itself with its brass edge, the bottom bar's buttons
// (an icon over its caption), the dark wells of the top bar (an icon and a figure) and the resource cells.

#include <functional>
#include <string_view>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace engine {
class Object;
}

namespace kit {

enum class BarEdge : std::uint8_t { Top, Bottom };

// An ink bar across `parent`, `height` high, anchored at its top or foot, the brass line on its inner edge.
engine::Object& InkBar(engine::Object& parent, std::string_view name, float height, BarEdge at, float offset = 0.0f);
// A bottom-bar button: the icon over its caption, sharing the bar's width.
engine::Button& BarButton(engine::Object& bar, std::string_view icon, std::string_view caption,
                          std::function<void()> onClick);
// A dark well with an icon at its left and a figure at its right; tappable when given an action.
engine::Label& ValueWell(engine::Object& parent, std::string_view icon, std::string_view figure, float width,
                         std::function<void()> onClick = {});
// A resource's icon and amount, sharing the resource bar's width.
engine::Label& ResourceCell(engine::Object& bar, std::string_view icon, std::string_view amount);

}  // namespace kit
