/*
 * Turns a lesson's table row and the player's level into the state of its page and tier rows. The
 * SetTierData that takes the lesson must run first, since the other methods divide by the counts
 * it sets. After that UpdateMyChildrens is the call for a new level: it refreshes the rows and
 * runs the other SetTierData, which keeps the level that ResearchLevelEffect reads.
 */
#include "progression/research/lesson_ui_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "progression/research/research_manager.h"
#include "progression/research/tier_children_script.h"

namespace progression {
namespace {

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

}  // namespace

void LessonUIData::SetTierData(const std::string& lessonIcon, const std::string& researchChapter,
                               const std::string& pageNum, const Lessondata& lesson) {
    lessonData = lesson;
    // The table promises at least one tier of at least one level; a row that breaks it is read as one.
    const std::int32_t tiers = std::max(1, lesson.total_tiers);
    totalLevels = tiers * std::max(1, lesson.level_per_tier);
    tierCounts = tiers;
    // Three tiers of 5 levels give 15 in total and 5 here; neither factor can be below 1, so the
    // division is sound.
    childHoldingCap = totalLevels / tiers;
    // Needs tierCounts, so it can't move above that assignment.
    const std::int32_t shown = DeactivateRequiredTiersAndGetActiveNo();
    if (!lessonIcon.empty()) {
        sp = lessonIcon;
        const auto* research = ResearchManager::instance.TryGet();
        for (std::int32_t i = 0; i < shown; ++i) {
            auto* row = myChildrens[static_cast<std::size_t>(i)].TryGet();
            if (row == nullptr) continue;
            row->SetImageSprite(lessonIcon);
            if (research != nullptr && static_cast<std::size_t>(i) < research->tierInfoSprite.size()) {
                row->SetTierInfoUI(research->tierInfoSprite[static_cast<std::size_t>(i)]);
            }
        }
    }
    // Only the label gets line breaks; lessonData.title keeps its underscores, because it is
    // looked up as an enumeration name.
    if (auto* label = lessonNameUI.TryGet()) label->SetText(Replaced(lesson.title, '_', '\n'));
    if (auto* label = chapterNameUI.TryGet()) label->SetText(researchChapter);
    if (auto* label = PageNoUI.TryGet()) label->SetText(pageNum);
}

// Hides the rows from index tierCounts on: with 5 rows and 3 tiers, rows 3 and 4 go and 3 is
// returned. A missing row isn't counted as hidden, so callers still have to check each one.
std::int32_t LessonUIData::DeactivateRequiredTiersAndGetActiveNo() {
    std::int32_t hidden = 0;
    for (std::size_t i = 0; i < myChildrens.size(); ++i) {
        auto* row = myChildrens[i].TryGet();
        if (row == nullptr || static_cast<std::int32_t>(i) < tierCounts) continue;
        row->Owner().SetActive(false);
        ++hidden;
    }
    return static_cast<std::int32_t>(myChildrens.size()) - hidden;
}

void LessonUIData::SetTierData(std::int32_t parentLevel) {
    currentResearchLevel = parentLevel;
    const std::int32_t cap = childHoldingCap;
    if (cap < 1) return;
    const std::int32_t tiers = totalLevels / cap;
    std::int32_t r = parentLevel;
    for (std::int32_t i = 0; i < tiers && r >= 0; ++i) {
        // The + 1 counts the next level itself. With 3 tiers of 5 and level 7, tier 0 takes 5 and
        // leaves 2, then tier 1 takes 3, so the eighth level is at onTier 1, onTiersLevel 2.
        const std::int32_t step = std::min(cap, r + 1);
        onTier = i;
        onTiersLevel = step - 1;
        r -= step;
    }
}

void LessonUIData::UpdateMyChildrens(std::int32_t parentlevel) {
    const std::int32_t cap = childHoldingCap;
    const std::int32_t tiers = cap > 0 ? totalLevels / cap : 0;
    auto row = [this](std::int32_t j) -> TierChildrenScript* {
        if (j < 0 || static_cast<std::size_t>(j) >= myChildrens.size()) return nullptr;
        return myChildrens[static_cast<std::size_t>(j)].TryGet();
    };
    for (std::int32_t j = 0; j < tiers; ++j) {
        if (auto* tier = row(j)) tier->SetLevelText(0, cap);
    }
    SetTierData(parentlevel);
    std::int32_t r = parentlevel;
    for (std::int32_t j = 0; j < tiers; ++j) {
        for (std::int32_t k = 1; k <= cap && r > 0; ++k) {
            if (auto* tier = row(j)) {
                tier->myLevel = k;
                tier->SetLevelText(k, cap);
            }
            // Counted down even when the row is missing, so the later tiers still get their right
            // share.
            --r;
        }
    }
    TierChildrenScript* before = nullptr;
    for (std::size_t k = 0; k < myChildrens.size(); ++k) {
        auto* tier = myChildrens[k].TryGet();
        if (tier == nullptr) continue;
        // Rows are settled from first to last, so the row before already has its final IsMaxed. At
        // level 7 with tiers of 5, row 0 is full and unlocks row 1, which stands at 2 of 5.
        if (k == 0 || (before != nullptr && before->IsMaxed)) tier->IsUnlocked = true;
        if (tier->myLevel >= cap) tier->IsMaxed = true;
        tier->SetStatus();
        before = tier;
    }
}

float LessonUIData::ResearchLevelEffect() const {
    if (currentResearchLevel <= 0) return 0.0f;
    // Level 3 reads entry 2. The entry is the whole effect at that level; earlier levels are not
    // added to it.
    const auto index = static_cast<std::size_t>(currentResearchLevel - 1);
    if (index >= lessonData.level_specifics.size()) {
        engine::LogError("research: {} has no entry for level {}", lessonData.title, currentResearchLevel);
        return 0.0f;
    }
    return static_cast<float>(lessonData.level_specifics[index].level_effect);
}

void LessonUIData::ResearchThisLevel() {
    if (onResearchThisLevel) onResearchThisLevel(*this);
}

}  // namespace progression
