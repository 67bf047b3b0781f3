#pragma once
// The research and VIP effects the set-out screen applies to its totals, through the one effect rule. While no
// research manager stands (a screen built on its own), values pass unchanged and percentages are 0.

#include <functional>
#include <vector>

#include "progression/research/research_enums.h"

namespace marches {

struct SetOutEffects {
    using Lessons = std::vector<EnumData::ResearchLesson>;
    // The value raised (increase) or lowered by the lessons' summed percent and, while VIP is active, the
    // benefit's.
    std::function<double(EnumData::VIPLevelBenefits benefit, const Lessons& lessons, double value, bool increase)>
        modified;
    // The lessons' summed percent and, while VIP is active, the benefit's.
    std::function<double(EnumData::VIPLevelBenefits benefit, const Lessons& lessons)> percent;

    // The player's own, from the research manager.
    static SetOutEffects Research();
};

}  // namespace marches
