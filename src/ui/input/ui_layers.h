#pragma once
// The layer and tag names that the touch code tests for. Popups, menus and bars are put on the "UI" layer, so
// that a touch over them does not also reach the 3D city; the castle view's full-screen gesture receiver is
// not, or it would refuse every tap on a building. The pinch zoom acts only on elements tagged "Pseudo3D".

namespace ui {

inline constexpr int kDefaultLayer = 0;
// The layer named "UI".
inline constexpr int kUILayer = 6;
inline constexpr const char* kPseudo3DTag = "Pseudo3D";

}  // namespace ui
