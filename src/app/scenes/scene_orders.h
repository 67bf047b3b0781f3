#pragma once
// The canvas sort orders of the three scenes: game screens below 10, the loading screen and above it the login
// screens between 10 and 22, where the popups rest (their progress circle at 10 and 22, both at 400 over the
// research book).

namespace app {

inline constexpr int kGestureSurfaceOrder = 1;  // under every bar and screen: what none of them took
inline constexpr int kCityBadgesOrder = 2;      // the level badges over the buildings, under the bars
inline constexpr int kGameBarsOrder = 5;
inline constexpr int kGameScreensOrder = 7;     // full screens cover the bars
inline constexpr int kWatchTowerGlowOrder = 8;  // the warning glow round the screen's edge, over every screen
inline constexpr int kTutorialOrder = 9;        // the tutorial's guides and arrow, over every screen
inline constexpr int kLoadingOrder = 11;
inline constexpr int kLoginOrder = 12;

}  // namespace app
