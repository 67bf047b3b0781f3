#pragma once
// The panel and control skins of look.md's recipes, by name, and what a widget needs to draw one.

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

#include "engine/render/sprite.h"

namespace art {

enum class Skin : std::uint8_t {
    PanelInk,        // ink body in a brass rim, shadowed
    PanelParchment,  // parchment body in a brass rim (popups, tile popups)
    PopupHeader,     // the ink band across a popup's top, brass line under it
    ButtonGo,
    ButtonGoPressed,
    ButtonPlain,
    ButtonPlainPressed,
    ButtonStop,
    ButtonStopPressed,
    ButtonGold,
    ButtonGoldPressed,
    ButtonDisabled,
    RoundGo,  // round buttons: 92 across in a brass rim; fixed size
    RoundPlain,
    RoundStop,
    RoundGold,
    RoundDisabled,
    Row,       // a list row on parchment
    RowUnmet,  // a requirement that is not met: red
    TileBlue,  // icon tiles of shop rows, brass-rimmed
    TileGreen,
    TilePurple,
    TileInk,
    TileInkPlain,  // the small ink square before a requirement's text
    TabInk,        // an inactive tab
    TabActive,     // the chosen tab: parchment, brass top
    Well,          // sunken dark field: value boxes, the progress bar's trough
    ProgressFill,  // the Go fill inside a well
    Track,         // a sunken pill: slider and toggle troughs
    TrackFill,
    Knob,           // brass thumb of sliders and toggles
    Field,          // a text or number field on parchment
    Plate,          // a dark name plate (the well at 88%)
    BadgeLevel,     // ink shield with a brass line round it
    BadgeCount,     // red disc with a cream ring
    BrassLine,      // the 8-high bar under title bars
    BrassStud,      // the diamond on brass lines
    Divider,        // a section heading's line, fading to the right; stretch whole
    CoinDisc,       // the dark disc behind a price's coins
    InkFill,        // bar backgrounds: the ink gradient; stretch whole
    ParchmentFill,  // page backgrounds; stretch whole
    PictureFrame,   // a panel's brass rim and shadow round an open middle, laid over a picture
    Count
};

std::string_view SkinName(Skin skin);

// A skin as a widget uses it: a nine-slice sprite whose picture reaches `outset` pixels past the widget's own
// rectangle (left, bottom, right, top) for shadows and rims drawn outside it, like a CSS box shadow. A widget
// draws the sprite over its rectangle grown by the outset.
struct SkinSprite {
    engine::Sprite sprite;
    glm::vec4 outset{0.0f};
    glm::vec2 naturalSize{0.0f};  // the widget size the picture was painted for (a round button's 92)
    bool fixedSize = false;       // round buttons, studs and discs: never stretched
};

}  // namespace art
