#pragma once
// The three line templates of the line pool, one for each TroopAttackPool value and named by it: a chevroned strip
// on the ground with the marker on it, whose figure is the battalion, the lone porter or the crow, with its two
// hero anchors and the prison wagon, hidden until a march carries a captive.

#include "marches/march_timers/march_enums.h"

namespace engine {
class Object;
}

namespace marches {

engine::Object& BuildMarchLine(engine::Object& parent, EnumData::TroopAttackPool kind);

// How the figures stand on a line: the map's scale of their metres, and the strip's spacing of its chevrons.
inline constexpr float kMarchFigureScale = 0.22f;
inline constexpr float kMarchChevronSpacing = 0.3f;
inline constexpr float kCrowScale = 1.6f;

}  // namespace marches
