#pragma once
// The names of the simpler audio service: its one clip and its two preference keys (1 on, 0 muted).

namespace ui::AudioConstant {

inline constexpr const char* coinCollection = "coin collection";
inline constexpr const char* keyMusic = "ZBMusic";
inline constexpr const char* keySound = "ZBSound";

}  // namespace ui::AudioConstant
