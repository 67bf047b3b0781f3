#pragma once
// Research: the player's level in each lesson, and the one effect rule through which lesson levels (and, while
// VIP is active, a VIP benefit) change values across the game.
//
//   double time = ResearchManager::instance->GetModifiedEffectedValue(
//       static_cast<int>(VIPLevelBenefits::NONE), {ResearchLesson::RESEARCHING_TIME_REDUCTION}, 3600, false);
//
// Each lesson has a page (a LessonUIData) that holds its level; the pages are made when the manager wakes, at
// level 0, and the start-up fetch then sets the player's levels.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "progression/research/research_enums.h"
#include "progression/research/research_stats_data.h"

namespace engine {
class Object;
}

namespace progression {

class LessonUIData;

// The number and frame pictures of one tier's row.
struct TierInfoUI {
    std::string tierNumberSprite;
    std::string frameSprite;
};

struct LessonKeyToSprite {
    EnumData::ResearchLesson lessonKey = EnumData::ResearchLesson::CONSTRUCTION;
    std::string lessonSprite;
};

class ResearchManager final : public core::BaseManager<ResearchManager> {
public:
    struct ResearchID {
        EnumData::ResearchLesson researchLesson = EnumData::ResearchLesson::CONSTRUCTION;
        engine::Handle<LessonUIData> lessonUIData;
    };

    // Makes one lesson's page under `parent` with room for `tierRows` tier rows, and gives its component. The
    // research screen puts its own book pages here; without it the pages are bare data objects.
    using PageBuilder = std::function<LessonUIData&(engine::Object& parent, std::int32_t tierRows)>;
    static PageBuilder& pageBuilder();
    // Called once all pages are registered (the book's own set-up).
    static std::function<void(ResearchManager&)>& onPagesBuilt();

    const ResearchStatsData* researchStatsData = nullptr;
    std::vector<std::optional<ResearchID>> researchIDArr;                      // by ResearchLesson value
    engine::OrderedMap<engine::Handle<LessonUIData>> lessonUIDataDic;          // chapter_id + "#" + lesson_id
    std::vector<engine::Handle<LessonUIData>> allResearchElementsTierScripts;  // book order
    std::vector<TierInfoUI> tierInfoSprite;
    std::vector<LessonKeyToSprite> lessonKeyToSpriteList;
    engine::Handle<engine::Object> pagesParent;  // where the pages go; the manager's own object when empty

    void onInit() override;

    // The effect rule: `value` raised (isIncremental) or lowered by the summed percent of the lessons and,
    // while VIP is active, of the VIP benefit.
    double GetModifiedEffectedValue(int vipLevelBenefits,
                                    const std::vector<EnumData::ResearchLesson>& researchLessonArr, double value,
                                    bool isIncremental) const;
    double GetTotalPercentageEffect(int vipLevelBenefits,
                                    const std::vector<EnumData::ResearchLesson>& researchLessonArr) const;
    // Whether the lesson is at its last level.
    bool IsUnlocked(int researchLessonIntVal) const;

    LessonUIData* GetResearchLevelSpecificList(const std::string& chapter_id, const std::string& lesson_id) const;
    void UpdateResearchLevel(const std::string& chapter_id, const std::string& lesson_id, int updatedResearchLevel);
    void IncrementLevelOfReserach(const std::string& chapter_id, const std::string& lesson_id);
    // Registers a page; false (logged) for a title that names no lesson or a key already taken.
    bool AddToDic(const std::string& chapter_id, const std::string& lesson_id, LessonUIData& lessonUIData);
    int GetTotalLessonsCount() const;
    // The start-up fetch of the player's levels.
    void GetUpdatedResearches();
    void OnUpdatedResearches(const std::string& text);

    // The icon of a lesson from `lessonKeyToSpriteList`, empty when it has none.
    std::string LessonSprite(EnumData::ResearchLesson lesson) const;

private:
    void BuildPages();
    double SumOfEffects(int vipLevelBenefits, const std::vector<EnumData::ResearchLesson>& lessons) const;
    LessonUIData* Find(const std::string& chapter_id, const std::string& lesson_id) const;
    void SetLevel(LessonUIData& page, int level);
};

}  // namespace progression
