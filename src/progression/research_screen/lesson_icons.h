#pragma once
// The research book's pictures: an icon for every lesson (by what the lesson is about; pictures repeat) and the
// number and frame of each tier.

#include <vector>

#include "progression/research/research_manager.h"

namespace progression {

std::vector<LessonKeyToSprite> LessonIcons();
std::vector<TierInfoUI> TierPictures();

}  // namespace progression
