/*
 * Builds list rows by nesting named widgets under a column and returns handles or references to
 * the parts a caller may change. Info and requirement rows share one frame, whose words area the
 * callers fill; shop rows lay out their own tile, text stack and button. Child names matter here:
 * a requirement row is later updated by looking up its skin, marks and amount by path. Renaming a
 * child therefore means changing the lookups too.
 */
#include "ui/kit/rows.h"

#include "art/skins/skins.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/buttons.h"
#include "ui/kit/kit_parts.h"

namespace kit {
namespace {

// Ink leaves the switch for the last return, which also serves a value outside the enum.
art::Skin TileSkin(TileColour tile) {
    switch (tile) {
        case TileColour::Blue:
            return art::Skin::TileBlue;
        case TileColour::Green:
            return art::Skin::TileGreen;
        case TileColour::Purple:
            return art::Skin::TilePurple;
        case TileColour::Ink:
            break;
    }
    return art::Skin::TileInk;
}

// A 92-high row: skin, the ink icon square at the left, the words in the middle. Returns the words' area.
engine::Object& RowFrame(engine::Object& column, std::string_view icon, art::Skin skin, std::string name,
                         engine::Image** picture = nullptr) {
    engine::RectTransform& row = engine::MakeWidget(column, std::move(name));
    FixSize(row.Owner(), theme::kRowHeight);
    SkinImage(row.Owner(), skin);
    engine::RectTransform& square = engine::MakeWidget(row.Owner(), "IconSquare");
    square.Place({0.0f, 0.5f}, theme::kRowIconTile, {9.0f, 0.0f});
    SkinImage(square.Owner(), art::Skin::TileInkPlain);
    engine::Image& image = IconImage(square.Owner(), icon, theme::kIconInRow);
    if (picture != nullptr) *picture = &image;
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Words");
    // The left inset adds the square's offset of 9, its width and a gap of 22, so the words start
    // 22 units past the square.
    words.Stretch(9.0f + theme::kRowIconTile.x + 22.0f, 0.0f, theme::kRowPadding, 0.0f);
    return words.Owner();
}

}  // namespace

InfoRowParts InfoRow(engine::Object& column, std::string_view icon, std::string_view text, std::string_view figure) {
    InfoRowParts parts;
    engine::Image* picture = nullptr;
    engine::Object& words = RowFrame(column, icon, art::Skin::Row, std::string(text), &picture);
    // RowFrame returns the words' area, so the row is its parent.
    parts.row = words.Parent();
    parts.icon = picture;
    parts.text = &Text(words, text, theme::text::kRow);
    // Built once, on the first call, and shared by later rows.
    static const theme::TextStyle kGain{engine::Typeface::Strong, 42.0f, art::palette::kTextGain};
    // The label is made even for an empty figure, so the caller can fill it later through the
    // returned handle.
    parts.figure = &Text(words, figure, kGain, engine::HorizontalAlign::Right, 0.0f, "Figure");
    return parts;
}

engine::Label& ValueRow(engine::Object& column, std::string_view icon, std::string_view text) {
    return *InfoRow(column, icon, text).text;
}

// Builds both marks and lets SetRequirementMet choose which one shows, so a new row and a later
// flip go through the same code.
engine::Object& RequirementRow(engine::Object& column, std::string_view icon, std::string_view text, bool met) {
    engine::Object& words = RowFrame(column, icon, met ? art::Skin::Row : art::Skin::RowUnmet, std::string(text));
    Text(words, text, theme::text::kRow);
    engine::RectTransform& mark = engine::MakeWidget(words, "Mark", glm::vec2(theme::kCheckMark));
    mark.Place({1.0f, 0.5f}, glm::vec2(theme::kCheckMark));
    // SetRequirementMet finds these two by the paths Words/Mark/Met and Words/Mark/Unmet.
    IconImage(mark.Owner(), icons::Check, theme::kCheckMark, art::IconLook::Painted, "Met");
    IconImage(mark.Owner(), icons::Cross, theme::kCheckMark + 8.0f, art::IconLook::Painted, "Unmet");
    SetRequirementMet(*words.Parent(), met);
    return *words.Parent();
}

// Starts from the plain requirement row, replaces its single label with three side by side, and
// keeps its skin and marks. Separate labels let the held amount have its own typeface and colour
// without markup in the text.
engine::Object& RequirementRow(engine::Object& column, std::string_view icon, std::string_view name,
                               std::string_view have, std::string_view need, bool met) {
    engine::Object& row = RequirementRow(column, icon, "", met);
    engine::Object& words = *row.Find("Words");
    // The plain row was built with an empty text, and its label would otherwise stay beside the
    // amounts.
    if (engine::Object* empty = words.Find("Text")) engine::Destroy(*empty);
    engine::RectTransform& line = engine::MakeWidget(words, "Amounts");
    // The right inset keeps the amounts clear of the mark: its width plus a gap of 12.
    line.Stretch(0.0f, 0.0f, theme::kCheckMark + 12.0f, 0.0f);
    auto& parts = line.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    parts.childAlignment = engine::LayoutAlignment::MiddleLeft;
    // The group sizes each label to its own content, so the next part follows directly after the
    // words before it.
    parts.controlChildWidth = parts.controlChildHeight = true;
    parts.spacing = 12.0f;  // a word space: a trailing space would not be measured
    auto part = [&](const std::string& text, const theme::TextStyle& style, std::string partName) {
        engine::Label& label =
            engine::MakeLabel(line.Owner(), text, SettingsOf(style), Rgba(style.colour), std::move(partName));
        label.style.overflow = engine::TextOverflow::Overflow;
        label.raycastTarget = false;
        return &label;
    };
    static const theme::TextStyle kHave{engine::Typeface::Strong, theme::text::kRow.size,
                                        art::palette::kTextOnParchment};
    static const theme::TextStyle kShort{engine::Typeface::Strong, theme::text::kRow.size, art::palette::kTextLack};
    part(std::string(name) + ":", theme::text::kRow, "Name");
    // The name Have is what SetRequirementMet looks for when it recolours the amount.
    part(std::string(have), met ? kHave : kShort, "Have");
    part("/ " + std::string(need), theme::text::kRow, "Need");
    return row;
}

// Works on both kinds of requirement row: a child that is not found is skipped, so a row without
// amounts changes its skin and marks alone. The amounts' text stays as it was; this changes looks,
// not figures.
void SetRequirementMet(engine::Object& row, bool met) {
    if (engine::Object* skin = row.Find("Skin")) {
        if (auto* image = skin->GetComponent<engine::Image>()) {
            // Swaps the sprite on the existing image, so the row keeps its objects and the handles
            // to them.
            image->sprite = art::Skins::Shared().Get(met ? art::Skin::Row : art::Skin::RowUnmet).sprite;
        }
    }
    if (engine::Object* shown = row.Find("Words/Mark/Met")) shown->SetActive(met);
    if (engine::Object* shown = row.Find("Words/Mark/Unmet")) shown->SetActive(!met);
    if (engine::Object* have = row.Find("Words/Amounts/Have")) {
        have->Require<engine::Label>().color = Rgba(met ? art::palette::kTextOnParchment : art::palette::kTextLack);
    }
}

engine::Object& IconTile(engine::Object& parent, std::string_view icon, TileColour tile, float size) {
    engine::RectTransform& rect = Block(parent, "Tile", glm::vec2(size));
    SkinImage(rect.Owner(), TileSkin(tile));
    // Scales the icon with its tile: at the standard tile size it is kIconTileSize across, at half
    // that size it is half as large.
    IconImage(rect.Owner(), icon, size * theme::kIconTileSize / theme::kIconTile);
    return rect.Owner();
}

ShopRowParts ShopRow(engine::Object& column, std::string_view icon, TileColour tile, std::string_view name,
                     std::string_view line, std::string_view owned, std::string_view price,
                     std::function<void()> onBuy) {
    ShopRowParts parts;
    engine::RectTransform& row = engine::MakeWidget(column, std::string(name));
    FixSize(row.Owner(), theme::kShopRowHeight);
    SkinImage(row.Owner(), art::Skin::Row);
    parts.row = &row.Owner();
    engine::Object& tileObject = IconTile(row.Owner(), icon, tile, theme::kIconTile);
    engine::RectOf(tileObject).Place({0.0f, 0.5f}, glm::vec2(theme::kIconTile), {theme::kRowPadding, 0.0f});

    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Words");
    // The words get what is left between the tile and the button: the left inset is padding, tile
    // and a gap of 28, the right one padding, button and a gap of 16.
    words.Stretch(theme::kRowPadding + theme::kIconTile + 28.0f, 22.0f,
                  theme::kRowPadding + theme::kPriceButtonWidth + 16.0f, 22.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.childForceExpandWidth = true;
    stack.childAlignment = engine::LayoutAlignment::MiddleLeft;
    // Each text sits in a slot of fixed height. The slot's width of 0 is a placeholder, since the
    // stack stretches its children to the full width. The slots add up to 58 + 46 + 46 = 150
    // units, which fits the 158 left of a 202-high row after insets of 22 above and below.
    auto line_ = [&](std::string_view text, const theme::TextStyle& style, float height) {
        engine::RectTransform& slot = Block(words.Owner(), "Line", {0.0f, height});
        return &Text(slot.Owner(), text, style);
    };
    parts.name = line_(name, theme::text::kName, 58.0f);
    parts.line = line_(line, theme::text::kMuted, 46.0f);
    parts.owned = line_(owned, theme::text::kBody, 46.0f);

    parts.buy = &SpendGoldButton(row.Owner(), price, std::move(onBuy), {}, theme::kPriceButtonWidth);
    // Anchored to the row's right edge, so the negative offset moves the button inwards by the
    // padding.
    engine::RectOf(parts.buy->Owner())
        .Place({1.0f, 0.5f}, {theme::kPriceButtonWidth, theme::kButtonHeight}, {-theme::kRowPadding, 0.0f});
    return parts;
}

}  // namespace kit
