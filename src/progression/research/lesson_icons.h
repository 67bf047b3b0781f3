#pragma once
// The research book's pictures: one icon per lesson, in lesson order (pictures repeat across related lessons),
// and the number and frame of each tier's row.

#include <vector>

#include "progression/research/research_manager.h"

namespace progression {

std::vector<LessonKeyToSprite> LessonIcons();
std::vector<TierInfoUI> TierIcons();

}  // namespace progression
