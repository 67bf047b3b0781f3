#pragma once
// The chat's seven colours: a king's line on a gilt box, an alliance leader's name in royal blue, everyone
// else's on the row's parchment, and the two kinds of broadcast. All read at 4.5:1 or better on their boxes.

#include "art/icons/colour.h"

namespace art::chat {

inline constexpr Colour kKingBox = Colour::Hex(0xFFE7A6);
inline constexpr Colour kKingText = Colour::Hex(0x6B4204);
inline constexpr Colour kLeaderText = Colour::Hex(0x1C3C76);
inline constexpr Colour kDefaultText = Colour::Hex(0x38281A);
inline constexpr Colour kDefaultBox = Colour::Hex(0xFFFFFF);
inline constexpr Colour kExecutionText = Colour::Hex(0xA32420);
inline constexpr Colour kBroadcastText = Colour::Hex(0x6A5236);

}  // namespace art::chat
