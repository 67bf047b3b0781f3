#pragma once
// The research screen: the book of lessons shown in landscape in place of the castle view, its index, the
// detail screen of a lesson's next level, the research request and the research timer.
//
// It sits on an always-active object, apart from its screen, so it is set up (and fills the book) while the
// screen is hidden. The book's pages come from ResearchManager's page builder, which this screen fills.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "progression/research_screen/research_records.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class UINode;
}

namespace core {
class TimerRowPool;
struct CastleViewTimerDataUnit;
}  // namespace core

namespace progression {

class BookOfKnowledge1;
class LessonUIData;
class ResearchManager;
struct Lessondata;

class ResearchScreen final : public engine::Component {
public:
    static inline engine::Handle<ResearchScreen> instance;

    // A page with room for `tierRows` tier rows.
    using PageTemplate = std::function<engine::Object&(engine::Object& parent, std::int32_t tierRows)>;
    // An index entry: the chapter's or lesson's number and its name.
    using EntryTemplate =
        std::function<engine::Object&(engine::Object& parent, const std::string& number, const std::string& name)>;

    // ---- scene data
    engine::Handle<BookOfKnowledge1> bookOfKnowledge;
    std::shared_ptr<core::TimerRowPool> researchUIPool;  // the bar of the running research, on the screen
    engine::Handle<engine::Object> openResearchTimerUINode;
    engine::Handle<engine::Object> closeResearchTimerUINode;
    PageTemplate leftPage;
    PageTemplate rightPage;
    engine::Handle<engine::Object> fadePanel;  // its animator has "SceneFadeIn" and "SceneFadeOut"
    engine::Handle<engine::Object> researchScene;
    EntryTemplate ChapterPrefabGO;
    EntryTemplate LessonPrefabGO;
    engine::Handle<engine::Object> parentTransformIndex;
    std::vector<engine::Handle<engine::Object>> gamePlayObjects;
    engine::Handle<ui::UINode> researchScreenNode;
    engine::Handle<engine::Object> detailScreen;  // what researchScreenNode shows
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Button> instantUpgradeButton;
    engine::Handle<engine::Label> upgradeLevelText;
    engine::Handle<engine::Label> upgradeOriginalTimeText;
    engine::Handle<engine::Label> upgradeRealTimeText;
    engine::Handle<engine::Label> upgradeInstantBuildCostText;
    engine::Handle<engine::Label> upgradeDescriptionText;
    engine::Handle<engine::Label> titleTextUI;
    engine::Handle<engine::Image> tierIcon;
    engine::Handle<engine::Image> tierNumberIcon;
    engine::Handle<engine::Image> tierFrame;
    glm::vec4 levelTintColor{0.55f, 0.85f, 1.0f, 1.0f};
    // Where the requirement and reward rows of the detail screen go.
    engine::Handle<engine::Object> requirementRows;
    engine::Handle<engine::Object> rewardRows;
    std::function<engine::Object&(engine::Object& parent)> requirementRowTemplate;
    std::function<engine::Object&(engine::Object& parent)> rewardRowTemplate;

    // ---- run-time state
    bool inResearchScreen = false;
    ResearchPostClassUnit currentlySelectedRsearchPostClassUnitData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills ResearchManager's page builder and its after-building step; called before the manager wakes.
    void HookIntoResearch();
    // The book's page for lesson number `pageCount` of the table; see ConstructBook.
    LessonUIData& MakeLessonPage(engine::Object& parent, std::int32_t tierRows);
    // The rest of the book once the lesson pages exist: the blank page, the index, the page numbers, and the
    // book widget itself.
    void ConstructBook(ResearchManager& research);

    void OpenLegitResearchScene();
    void CloseLegitResearchScene();
    engine::Task FadeIn(bool researchOn);
    static void SetThem(bool active, const std::vector<engine::Handle<engine::Object>>& myObjects);

    void InitResearchData(const Lessondata& lessonData, std::int32_t onTier, const std::string& sp);
    void ResearchLesson();
    void InstantResearchLesson();
    void CloseDetail();
    void OnResearchScheduled(const std::string& json, const std::string& type);

    std::shared_ptr<core::CastleViewTimerDataUnit> GetAcademyTimerData(
        std::int32_t researchingLevel, const std::string& researchLesson, const std::string& chapter_id,
        const std::string& lesson_id, std::int64_t totalTime, std::int64_t executionTime, const std::string& timerDicID,
        const std::string& plot_id, std::int32_t received_help_count, bool is_helped);

    // The page index in the book of a lesson's page; -1 when it has none.
    std::int32_t PageIndexOf(const LessonUIData& page) const;
    std::int32_t LessonPagesMade() const { return lessonPagesMade_; }

private:
    void ShowResearchThisLevel(LessonUIData& page);
    void AppendBlankPage();
    void JoinResourcePanel();
    void InstallTimerHooks();

    std::int32_t lessonPagesMade_ = 0;
    std::int32_t nextLeftOrder_ = 201;
    std::int32_t nextRightOrder_ = 199;
};

}  // namespace progression
