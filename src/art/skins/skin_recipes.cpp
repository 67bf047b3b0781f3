/*
 * Routes each skin to the painter for its kind and gives skins their text names. PaintSkin only
 * chooses the painter; the painter gets the skin again and picks sizes and colours from it. A new
 * skin therefore needs a case here, handling in its painter and a name in SkinName's table.
 */
#include "art/skins/skin_recipes.h"

#include <array>

namespace art {

SkinPicture PaintSkin(Skin skin) {
    switch (skin) {
        case Skin::PanelInk:
        case Skin::PanelParchment:
        case Skin::PictureFrame:
        case Skin::PopupHeader:
            // PopupHeader and PictureFrame come here too, although Panel treats them apart from
            // the two plain panels.
            return recipes::Panel(skin);
        case Skin::ButtonGo:
        case Skin::ButtonGoPressed:
        case Skin::ButtonPlain:
        case Skin::ButtonPlainPressed:
        case Skin::ButtonStop:
        case Skin::ButtonStopPressed:
        case Skin::ButtonGold:
        case Skin::ButtonGoldPressed:
        case Skin::ButtonDisabled:
            return recipes::Button(skin);
        case Skin::RoundGo:
        case Skin::RoundPlain:
        case Skin::RoundStop:
        case Skin::RoundGold:
        case Skin::RoundDisabled:
            return recipes::RoundButton(skin);
        case Skin::Row:
        case Skin::RowUnmet:
            return recipes::Row(skin);
        case Skin::TileBlue:
        case Skin::TileGreen:
        case Skin::TilePurple:
        case Skin::TileInk:
        case Skin::TileInkPlain:
            return recipes::Tile(skin);
        case Skin::TabInk:
        case Skin::TabActive:
            return recipes::Tab(skin);
        case Skin::Well:
        case Skin::ProgressFill:
        case Skin::Track:
        case Skin::TrackFill:
        case Skin::Field:
        case Skin::Plate:
            return recipes::Sunken(skin);
        case Skin::BadgeLevel:
        case Skin::BadgeCount:
            return recipes::Badge(skin);
        case Skin::BrassLine:
        case Skin::BrassStud:
        case Skin::Divider:
        case Skin::CoinDisc:
        case Skin::Knob:
        case Skin::InkFill:
        case Skin::ParchmentFill:
            // Ornament has no cases of its own for InkFill and ParchmentFill; they reach its
            // default branch.
            return recipes::Ornament(skin);
        case Skin::Count:
            break;
    }
    // Reached for Count and for values outside the enum, which get an empty picture with no border
    // and no outset.
    return {};
}

std::string_view SkinName(Skin skin) {
    // A name is tied to its skin by position alone, so this list must follow the enum's order. Too
    // many names fail to compile, but too few do not: the last entries would be empty views.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Skin::Count)> kNames = {
        "panel-ink",
        "panel-parchment",
        "popup-header",
        "button-go",
        "button-go-pressed",
        "button-plain",
        "button-plain-pressed",
        "button-stop",
        "button-stop-pressed",
        "button-gold",
        "button-gold-pressed",
        "button-disabled",
        "round-go",
        "round-plain",
        "round-stop",
        "round-gold",
        "round-disabled",
        "row",
        "row-unmet",
        "tile-blue",
        "tile-green",
        "tile-purple",
        "tile-ink",
        "tile-ink-plain",
        "tab-ink",
        "tab-active",
        "well",
        "progress-fill",
        "track",
        "track-fill",
        "knob",
        "field",
        "plate",
        "badge-level",
        "badge-count",
        "brass-line",
        "brass-stud",
        "divider",
        "coin-disc",
        "ink-fill",
        "parchment-fill",
        "picture-frame"};
    const auto index = static_cast<std::size_t>(skin);
    // Count equals the table's size, so it too gives "unknown". The views point at string literals
    // and stay valid for the whole run.
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

}  // namespace art
