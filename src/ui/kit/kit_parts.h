#pragma once
// The small parts every kit piece is made of: a skin behind a widget, an icon, a line of themed text, and a
// fixed height for the layout. Screens use the pieces (kit.h); these are for new pieces.

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "art/icons/icon_atlas_layout.h"
#include "art/skins/skin.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/theme.h"

namespace engine {
class Object;
}

namespace kit {

glm::vec4 Rgba(const art::Colour& colour);
engine::TextSettings SettingsOf(const theme::TextStyle& style,
                                engine::HorizontalAlign align = engine::HorizontalAlign::Left);

// A skin drawn behind `parent`'s rectangle, reaching past it by the skin's outset (shadows, rims). It takes
// no touches: the widget's own rectangle does.
engine::Image& SkinImage(engine::Object& parent, art::Skin skin, std::string name = "Skin");
// An icon `size` units across (the icon's drawing, not its cell), centred in `parent` unless placed after.
engine::Image& IconImage(engine::Object& parent, std::string_view icon, float size,
                         art::IconLook look = art::IconLook::Painted, std::string name = "Icon");
// A label filling `parent` (inset by `inset` left and right), vertically centred.
engine::Label& Text(engine::Object& parent, std::string_view text, const theme::TextStyle& style,
                    engine::HorizontalAlign align = engine::HorizontalAlign::Left, float inset = 0.0f,
                    std::string name = "Text");
// The same text with a dark copy `drop` units below it: titles and button captions.
engine::Label& ShadowedText(engine::Object& parent, std::string_view text, const theme::TextStyle& style,
                            const art::Colour& shadow, float drop = 3.0f,
                            engine::HorizontalAlign align = engine::HorizontalAlign::Center);
// Changes the text of a ShadowedText label and of its shadow.
void SetShadowedText(engine::Label& label, std::string_view text);
// What a layout group gives this widget: a fixed height (and width, when given).
void FixSize(engine::Object& widget, float height, float width = -1.0f);
// In a row, takes an even share of the width left over (buttons side by side).
void ShareWidth(engine::Object& widget);
// A new child widget of a fixed size, to be placed by a layout or its anchors.
engine::RectTransform& Block(engine::Object& parent, std::string name, glm::vec2 size);

}  // namespace kit
