#pragma once
// The component of one lesson's page in the research book: the lesson, its level as the effect rule sees it,
// where the next level lies, and its tier rows. Pages are live data whether or not the book is open.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/research/research_stats_data.h"

namespace engine {
class Label;
}

namespace progression {

class TierChildrenScript;

class LessonUIData final : public engine::Component {
public:
    Lessondata lessonData;
    std::string sp;  // the lesson's icon
    std::int32_t totalLevels = 0;
    std::int32_t tierCounts = 0;
    std::int32_t childHoldingCap = 0;  // levels in one tier
    std::int32_t currentResearchLevel = 0;
    std::int32_t onTier = 0;        // the tier that holds the next level (the last once maxed)
    std::int32_t onTiersLevel = 0;  // and the place of that level in it
    engine::Handle<engine::Label> lessonNameUI;
    engine::Handle<engine::Label> chapterNameUI;
    engine::Handle<engine::Label> PageNoUI;
    std::vector<engine::Handle<TierChildrenScript>> myChildrens;
    // What a tier row's button does: opens the detail screen on the next level. Set by the research screen.
    std::function<void(LessonUIData& page)> onResearchThisLevel;

    void SetTierData(const std::string& lessonIcon, const std::string& researchChapter, const std::string& pageNum,
                     const Lessondata& lesson);
    void SetTierData(std::int32_t parentLevel);
    void UpdateMyChildrens(std::int32_t parentlevel);
    std::int32_t DeactivateRequiredTiersAndGetActiveNo();
    bool IsMaxed() const { return totalLevels == currentResearchLevel; }
    float ResearchLevelEffect() const;
    void ResearchThisLevel();
};

}  // namespace progression
