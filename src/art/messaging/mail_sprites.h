#pragma once
// The mail rows' six pictures: read and unread, star on and off, ticked and not. Each is an icon of the
// catalogue.

#include <string_view>

namespace art::mail {

inline constexpr std::string_view kUnread = "mail-unread";
inline constexpr std::string_view kRead = "mail-read";
inline constexpr std::string_view kStarOn = "mail-star-on";
inline constexpr std::string_view kStarOff = "mail-star-off";
inline constexpr std::string_view kTicked = "mail-ticked";
inline constexpr std::string_view kUnticked = "mail-unticked";

}  // namespace art::mail
