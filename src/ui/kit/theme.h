#pragma once
// Every colour, size, type and timing of the screens, by name: look.md's recipes as constants. Screens never
// write a colour or a pixel size; the kit's pieces read them here, so a change of look is made once.
//
// Sizes are units of the 1080 x 1920 reference canvas; times are seconds.

#include <glm/glm.hpp>

#include "art/icons/colour.h"
#include "art/skins/ui_palette.h"
#include "engine/text/font_set.h"

namespace kit::theme {

namespace colour = art::palette;

// How a kind of text is set: typeface, size and colour.
struct TextStyle {
    engine::Typeface typeface;
    float size;
    art::Colour colour;
};

// Type (look.md, Type). Cinzel for titles and footer buttons; Alegreya Sans for everything else.
namespace text {
inline constexpr TextStyle kScreenTitle{engine::Typeface::Display, 60.0f, colour::kTextOnInk};
inline constexpr TextStyle kPopupTitle{engine::Typeface::Display, 54.0f, colour::kTextOnInk};
inline constexpr TextStyle kFooterButton{engine::Typeface::Display, 52.0f, colour::kTextOnButton};
inline constexpr TextStyle kSection{engine::Typeface::Display, 40.0f, colour::kTextHeading};
inline constexpr TextStyle kName{engine::Typeface::Strong, 46.0f, colour::kTextOnParchment};
inline constexpr TextStyle kButton{engine::Typeface::Strong, 46.0f, colour::kTextOnButton};
inline constexpr TextStyle kFigure{engine::Typeface::Strong, 40.0f, colour::kTextOnParchment};
inline constexpr TextStyle kLabel{engine::Typeface::Strong, 36.0f, colour::kTextOnParchment};
inline constexpr TextStyle kTab{engine::Typeface::Strong, 42.0f, colour::kTextOnInkMuted};
inline constexpr TextStyle kRow{engine::Typeface::Body, 42.0f, colour::kTextOnParchment};
inline constexpr TextStyle kBody{engine::Typeface::Body, 36.0f, colour::kTextOnParchment};
inline constexpr TextStyle kMuted{engine::Typeface::Body, 36.0f, colour::kTextOnParchmentMuted};
inline constexpr TextStyle kBadge{engine::Typeface::Strong, 36.0f, colour::kTextOnButton};
inline constexpr TextStyle kGameTitle{engine::Typeface::Display, 112.0f, colour::kTextOwn};  // the loading screen
inline constexpr TextStyle kMotto{engine::Typeface::Strong, 40.0f, colour::kTextOnInkMuted};
inline constexpr TextStyle kStatus{engine::Typeface::Strong, 40.0f, colour::kTextOnInk};  // lines on ink
inline constexpr TextStyle kBarCaption{engine::Typeface::Strong, 38.0f, colour::kTextOnInk};
inline constexpr TextStyle kWellFigure{engine::Typeface::Strong, 46.0f, colour::kTextOnInk};
inline constexpr TextStyle kResourceFigure{engine::Typeface::Strong, 40.0f, colour::kTextOnInk};
inline constexpr float kMinimumSize = 36.0f;  // no text smaller: best fit stops here
inline constexpr float kWordSpace = 4.0f;
}  // namespace text

// The canvas and touch.
inline constexpr glm::vec2 kCanvas{1080.0f, 1920.0f};
inline constexpr float kTouchMinimum = 132.0f;  // each way, however small the art
inline constexpr float kFullWidthRowTouch = 92.0f;
inline constexpr float kScreenMargin = 40.0f;

// Bars.
inline constexpr float kTitleBar = 160.0f;
inline constexpr float kTopBar = 142.0f;
inline constexpr float kResourceBar = 80.0f;
inline constexpr float kTimerBar = 132.0f;
inline constexpr float kChatBar = 132.0f;
inline constexpr float kBottomBar = 180.0f;
inline constexpr float kBrassLine = 8.0f;
inline constexpr float kBrassStud = 26.0f;
inline constexpr float kFooter = 208.0f;     // the ink strip holding a screen's main buttons
inline constexpr float kBarIcon = 86.0f;     // icons of the bottom bar
inline constexpr float kWellHeight = 92.0f;  // the top bar's wells
inline constexpr float kWellIcon = 64.0f;
inline constexpr float kResourceIcon = 56.0f;
inline constexpr float kLoginPanelWidth = 960.0f;  // the login scene's panel, under the game's name
inline constexpr float kLoginPanelTop = 500.0f;

// Panels and popups.
inline constexpr float kPanelRadius = 28.0f;
inline constexpr float kPopupWidth = 900.0f;
inline constexpr float kPopupHeader = 124.0f;
inline constexpr float kPopupPadding = 40.0f;
inline constexpr glm::vec2 kTilePopup{560.0f, 372.0f};
inline constexpr float kTilePopupHeader = 84.0f;

// Buttons.
inline constexpr float kButtonHeight = 136.0f;  // 132 to 144
inline constexpr float kFooterButtonHeight = 144.0f;
inline constexpr float kButtonMinimumWidth = 244.0f;
inline constexpr float kButtonPadding = 36.0f;  // text from the face's sides
inline constexpr float kButtonLipLift = 4.0f;   // the text sits this far above centre, over the lip
inline constexpr float kRoundButton = 92.0f;
inline constexpr float kRoundButtonPitch = 132.0f;
inline constexpr float kGap = 32.0f;  // between buttons side by side

// Rows and lists.
inline constexpr float kRowHeight = 92.0f;
inline constexpr float kRowGap = 14.0f;
inline constexpr float kShopRowHeight = 202.0f;
inline constexpr float kShopRowGap = 20.0f;
inline constexpr float kIconTile = 150.0f;
inline constexpr glm::vec2 kRowIconTile{84.0f, 76.0f};
inline constexpr float kRowPadding = 26.0f;
inline constexpr float kPriceButtonWidth = 220.0f;
inline constexpr float kPriceButtonPadding = 16.0f;    // price from the face's sides
inline constexpr float kPriceMinimumTextSize = 30.0f;  // a long price shrinks no further

// Tabs.
// Drawn 124 high in the pictures, but a tab is a control and needs its 132 of touch area.
inline constexpr glm::vec2 kTab{255.0f, 132.0f};
inline constexpr float kActiveTabRise = 10.0f;
inline constexpr float kTabGap = 8.0f;

// Progress, wells, fields.
inline constexpr float kProgressHeight = 48.0f;
inline constexpr float kProgressInset = 4.0f;
inline constexpr float kFieldHeight = 112.0f;
inline constexpr float kSliderHeight = 56.0f;
inline constexpr float kKnob = 56.0f;
inline constexpr glm::vec2 kToggle{112.0f, 56.0f};

// Badges and plates.
inline constexpr float kLevelBadge = 42.0f;
inline constexpr float kCountBadge = 54.0f;
inline constexpr float kPlateOpacity = 0.88f;

// Icons.
inline constexpr float kIconInline = 56.0f;
inline constexpr float kIconBar = 86.0f;
inline constexpr float kIconTileSize = 114.0f;
inline constexpr float kIconInRow = 60.0f;
inline constexpr float kIconOnRoundButton = 60.0f;
inline constexpr float kCheckMark = 50.0f;

// Motion (ease out).
inline constexpr float kPressScale = 0.96f;
inline constexpr float kPressIn = 0.06f;
inline constexpr float kPressOut = 0.12f;
inline constexpr float kPopupStartScale = 0.92f;
inline constexpr float kPopupOpen = 0.18f;
inline constexpr float kPopupClose = 0.12f;
inline constexpr float kBounceScale = 1.08f;
inline constexpr float kBounce = 0.35f;

}  // namespace kit::theme
