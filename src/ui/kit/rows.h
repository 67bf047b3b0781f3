#pragma once
// The rows of lists and requirement panels: read-only info rows (92 high, an ink icon square, the words, a
// figure at the right), value rows, requirement rows (met: a check; unmet: red, with a cross) and shop rows
// (202 high, a 150 icon tile, name, line, owned count and a price button).

#include <functional>
#include <string_view>

#include "art/skins/skin.h"
#include "engine/base/handle.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace engine {
class Object;
}

namespace kit {

struct InfoRowParts {
    engine::Handle<engine::Object> row;
    engine::Handle<engine::Label> text;
    engine::Handle<engine::Label> figure;  // the right-hand figure (green: a gain)
    engine::Handle<engine::Image> icon;    // the picture in the row's square
};
InfoRowParts InfoRow(engine::Object& column, std::string_view icon, std::string_view text,
                     std::string_view figure = {});
// A read-only row whose words change: returns the label that shows them.
engine::Label& ValueRow(engine::Object& column, std::string_view icon, std::string_view text);

// A requirement: met shows a check, unmet turns the row red with a cross. SetRequirementMet flips it later.
engine::Object& RequirementRow(engine::Object& column, std::string_view icon, std::string_view text, bool met);
void SetRequirementMet(engine::Object& row, bool met);
// The same as "Food: 12.4K / 8K" with the amount held in bold (red while short). Each part is drawn as it
// came, never as markup, so names from the server are safe here.
engine::Object& RequirementRow(engine::Object& column, std::string_view icon, std::string_view name,
                               std::string_view have, std::string_view need, bool met);

enum class TileColour : std::uint8_t { Blue, Green, Purple, Ink };

struct ShopRowParts {
    engine::Handle<engine::Object> row;
    engine::Handle<engine::Label> name;
    engine::Handle<engine::Label> line;
    engine::Handle<engine::Label> owned;
    engine::Handle<engine::Button> buy;
};
ShopRowParts ShopRow(engine::Object& column, std::string_view icon, TileColour tile, std::string_view name,
                     std::string_view line, std::string_view owned, std::string_view price,
                     std::function<void()> onBuy);
// An icon on its brass-rimmed tile, `size` across.
engine::Object& IconTile(engine::Object& parent, std::string_view icon, TileColour tile, float size);

}  // namespace kit
