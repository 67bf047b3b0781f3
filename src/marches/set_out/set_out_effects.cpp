/*
 * Builds the pair of effect functions the set-out screen calls, both forwarding to the research
 * manager. Each call looks the manager up afresh, so one that appears or goes away later is
 * noticed without rebuilding the pair.
 */
#include "marches/set_out/set_out_effects.h"

#include "progression/research/research_manager.h"

namespace marches {

SetOutEffects SetOutEffects::Research() {
    return {
        .modified =
            [](EnumData::VIPLevelBenefits benefit, const Lessons& lessons, double value, bool increase) {
                const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
                if (research == nullptr) return value;
                return research->GetModifiedEffectedValue(static_cast<int>(benefit), lessons, value, increase);
            },
        .percent =
            [](EnumData::VIPLevelBenefits benefit, const Lessons& lessons) {
                const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
                // Must be a double: the lambda's return type is deduced, and both returns have to
                // agree.
                if (research == nullptr) return 0.0;
                return research->GetTotalPercentageEffect(static_cast<int>(benefit), lessons);
            },
    };
}

}  // namespace marches
