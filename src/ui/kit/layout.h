#pragma once
// Columns, rows and panels: how a screen's pieces stand together. A column fills its parent (less the kit's
// margins) and stacks its pieces down it at their own heights, full width; hidden pieces leave no gap.

#include <string_view>

#include "art/skins/skin.h"

namespace engine {
class Object;
}

namespace kit {

enum class PanelKind : std::uint8_t { Ink, Parchment };

// A column filling `parent`, inset by `margin` on every side.
engine::Object& Column(engine::Object& parent, float spacing = 14.0f, float margin = 0.0f);
// A row of pieces side by side, sharing the width evenly (buttons in a footer).
engine::Object& Row(engine::Object& parent, float spacing = 32.0f);
// A brass-rimmed panel of a fixed height in a column, or filling `parent` when height is 0; its content goes in
// the returned object, inset by the padding.
engine::Object& Panel(engine::Object& parent, PanelKind kind, float height = 0.0f);
// A section heading in Cinzel with a brass line fading out after it.
void Heading(engine::Object& column, std::string_view text);
// A brass line across, with its stud in the middle (between a screen's picture and its parchment).
void Divider(engine::Object& column);
// Empty room in a column.
void Space(engine::Object& column, float height);

}  // namespace kit
