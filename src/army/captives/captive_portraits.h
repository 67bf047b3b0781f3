#pragma once
// The captive's own figure on its prison or altar row, in place of the row's plain icon: kneeling in irons.

#include <string>

#include "army/captives/captive_records.h"

namespace engine {
class Object;
}

namespace army {

// The stats key of a captive's hero kind: from the record when the server sent it, else from the static row
// its `hero_stat_id` names; empty when neither is known.
std::string HeroKeyOf(const CharachterData::CapturedHeroDataUnit& hero);

// Puts the captive's picture into the icon slot of a timer row, as tall as the row, and gives its words and bar
// the width that its `options` buttons leave; a row without a slot, or an unknown hero, keeps its icon.
void ShowCaptiveOnRow(engine::Object& row, const CharachterData::CapturedHeroDataUnit& hero, int options);

}  // namespace army
