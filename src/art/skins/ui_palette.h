/*
 * Holds the interface colours as compile-time constants, some opaque and some with an alpha as
 * second argument. The skin painters pair the Top and Bottom colours into vertical gradients and
 * take a button's whole set through ButtonColours. Several skins share a constant, so changing one
 * can alter more than its name suggests.
 */
#pragma once
// look.md's UI palette, by name. The skins paint with it and the screen kit's theme draws text with it; no
// other file writes these colours.

#include "art/icons/colour.h"

namespace art::palette {

// Panels and bars.
inline constexpr Colour kInkTop = Colour::Hex(0x32446A);
inline constexpr Colour kInkBottom = Colour::Hex(0x1A2440);
// The fill of Well, Track and Plate.
inline constexpr Colour kWell = Colour::Hex(0x101728);
// The dark line round brass: panel rims, round buttons, the knob, the stud and the brass line.
inline constexpr Colour kEdge = Colour::Hex(0x141C2E);
// The three brass tones form one gradient, light at the top and dark at the bottom. This one is
// also the bright sliver above a panel's rim.
inline constexpr Colour kBrassLight = Colour::Hex(0xF6E0A0);
inline constexpr Colour kBrass = Colour::Hex(0xC9A050);
inline constexpr Colour kBrassDark = Colour::Hex(0x86602A);
// The divider's colour; its alpha is replaced column by column to make the fade.
inline constexpr Colour kBrassLine = Colour::Hex(0xB08E50);
// Also where the active tab's gradient ends, so a change here shows on tabs as well as panels.
inline constexpr Colour kParchmentTop = Colour::Hex(0xF3E6C6);
inline constexpr Colour kParchmentBottom = Colour::Hex(0xE4D0A4);
// Also the flat fill of Field and the top of the active tab.
inline constexpr Colour kRowTop = Colour::Hex(0xFFFAEA);
inline constexpr Colour kRowBottom = Colour::Hex(0xF8EDD2);
// Field uses this for its rim too.
inline constexpr Colour kRowRim = Colour::Hex(0xC9B080);
// Translucent, so what lies behind a row shows through its shade.
inline constexpr Colour kRowShade = Colour::Hex(0xB89964, 0.33f);
inline constexpr Colour kUnmetTop = Colour::Hex(0xFFE6DC);
inline constexpr Colour kUnmetBottom = Colour::Hex(0xFAD2C4);
inline constexpr Colour kUnmetRim = Colour::Hex(0xC8453A);
inline constexpr Colour kBackdrop = Colour::Hex(0x0C173C, 0.61f);
inline constexpr Colour kChatStrip = Colour::Hex(0x101728, 0.82f);
// Used for panels; buttons, badges and the knob give their own shadow colours.
inline constexpr Colour kShadow = Colour::Hex(0x000000, 0.45f);

// Text on ink.
inline constexpr Colour kTextOnInk = Colour::Hex(0xFFF4DA);
inline constexpr Colour kTextOnInkMuted = Colour::Hex(0xB9C6E0);
inline constexpr Colour kTextOwn = Colour::Hex(0xFFDD70);
inline constexpr Colour kTextAlly = Colour::Hex(0x8FD0FF);
inline constexpr Colour kTextFoe = Colour::Hex(0xFFA394);
// Text on parchment.
inline constexpr Colour kTextOnParchment = Colour::Hex(0x38281A);
inline constexpr Colour kTextOnParchmentMuted = Colour::Hex(0x6A5236);
inline constexpr Colour kTextGain = Colour::Hex(0x22692E);
inline constexpr Colour kTextLack = Colour::Hex(0xA32420);
inline constexpr Colour kTextHeading = Colour::Hex(0x5A3C1A);
// Text on buttons.
inline constexpr Colour kTextOnButton = Colour::Hex(0xFFFFFF);
inline constexpr Colour kTextOnGold = Colour::Hex(0x38220A);

// Buttons: face (top, bottom), lip, and the dark outline round them.
struct ButtonColours {
    // The sets below are filled in by position, so reordering these fields would silently swap
    // colours.
    Colour faceTop;
    Colour faceBottom;
    Colour lip;
    Colour outline;
};
// The two face colours also fill the progress and track bars.
inline constexpr ButtonColours kGo{Colour::Hex(0x35853A), Colour::Hex(0x22692E), Colour::Hex(0x184F24),
                                   Colour::Hex(0x12351A)};
inline constexpr ButtonColours kPlain{Colour::Hex(0x3A74C4), Colour::Hex(0x27529A), Colour::Hex(0x1C3C76),
                                      Colour::Hex(0x111F40)};
inline constexpr ButtonColours kStop{Colour::Hex(0xC8453A), Colour::Hex(0x9C2A26), Colour::Hex(0x741D1D),
                                     Colour::Hex(0x3C1010)};
inline constexpr ButtonColours kSpendGold{Colour::Hex(0xFFDD70), Colour::Hex(0xEDA52C), Colour::Hex(0xBC7418),
                                          Colour::Hex(0x5A3408)};
// The lip equals the bottom of the face, and the disabled buttons are painted with no lip at all.
inline constexpr ButtonColours kDisabled{Colour::Hex(0x7D8492), Colour::Hex(0x6B7280), Colour::Hex(0x6B7280),
                                         Colour::Hex(0x2C3038)};

}  // namespace art::palette
