#pragma once
// Plain constructors for the widgets, each a new child object with its rectangle (centred, 100 x 100 unless
// said otherwise). They give function, not look: the screen kit styles what they make.
//
//   auto& canvas = engine::MakeCanvas(world.CreateObject("Hud"));
//   engine::Label& title = engine::MakeLabel(canvas.Owner(), "Treasury", {.typeface = engine::Typeface::Display});
//   engine::Button& invest = engine::MakeButton(canvas.Owner(), "Invest", [] { ... });
//   engine::ScrollList list = engine::MakeScrollList(canvas.Owner());   // rows go under list.content

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace engine {

class Object;

// A root canvas on an object of its own (or on `object`, given one without a rectangle).
Canvas& MakeCanvas(Object& object, int sortOrder = 0);
// An empty widget: a child with a rectangle.
RectTransform& MakeWidget(Object& parent, std::string name, glm::vec2 size = glm::vec2(100.0f));
RectTransform& RectOf(Object& object);  // throws when it has none

Image& MakeImage(Object& parent, const Sprite& sprite, glm::vec4 color = glm::vec4(1.0f), std::string name = "Image");
// A plain colour rectangle.
Image& MakeColorRect(Object& parent, glm::vec4 color, std::string name = "Rect");
Label& MakeLabel(Object& parent, std::string_view text, const TextSettings& style = {},
                 glm::vec4 color = glm::vec4(1.0f), std::string name = "Label");

// A button with an image face and, when `text` isn't empty, a label stretched over it.
Button& MakeButton(Object& parent, std::string_view text, std::function<void()> onClick = {}, const Sprite& face = {},
                   std::string name = "Button");
// A box with a check mark inside (shown while on).
Toggle& MakeToggle(Object& parent, bool on = false, std::string name = "Toggle");
// Background, fill and handle.
Slider& MakeSlider(Object& parent, float minValue = 0.0f, float maxValue = 1.0f, float value = 0.0f,
                   std::string name = "Slider");
// A vertical scroll bar with its handle.
Scrollbar& MakeScrollbar(Object& parent, bool vertical = true, std::string name = "Scrollbar");
InputField& MakeInputField(Object& parent, std::string_view placeholder = {}, std::string name = "InputField");
Dropdown& MakeDropdown(Object& parent, std::vector<std::string> options, std::string name = "Dropdown");

// A scroll view with a masked viewport and a content column that grows with its rows.
struct ScrollList {
    ScrollView* view = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;  // put rows here
    VerticalLayoutGroup* column = nullptr;
};
ScrollList MakeScrollList(Object& parent, bool bottomAnchored = false, std::string name = "ScrollList");

// A column or row of children that it sizes to fit.
VerticalLayoutGroup& MakeColumn(Object& parent, float spacing = 0.0f, std::string name = "Column");
HorizontalLayoutGroup& MakeRow(Object& parent, float spacing = 0.0f, std::string name = "Row");

}  // namespace engine
