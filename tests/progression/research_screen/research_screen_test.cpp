// The research screen over a small table: how the book is put together, the detail screen of the next level,
// the answers to a research, closing while the pages turn, and what the closed book costs a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "city/resources/resource_manager.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rows.h"
#include "engine/base/heap_counter.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/screen_orientation.h"
#include "progression/progression_fixture.h"
#include "progression/research/enum_text.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/research_enums.h"
#include "progression/research_book/book_of_knowledge1.h"
#include "progression/research_book/organise_index.h"
#include "progression/research_screen/lesson_icons.h"
#include "progression/research_screen/research_requests.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_layout.h"
#include "progression/research_screen/research_tier_script.h"
#include "progression/research_screen/tier_script_getter.h"
#include "progression/shop/feature_links.h"
#include "ui/input/button_mod0.h"

namespace {

using progression::BookOfKnowledge1;
using progression_test::Lesson;

// The managers and the view exist only once a test calls Open, so a test can replace the shared
// lesson table first and have the book built from its own lessons. The orientation control and the
// time manager's hooks and builders are static and outlive a test, which is why they are cleared
// here and not left to the scene.
class ResearchScreenTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::ScreenOrientationControl::Reset();
        core::TimeManager::hooks() = {};
        core::TimeManager::builders() = {};
    }
    void TearDown() override {
        engine::ScreenOrientationControl::Reset();
        ProgressionTest::TearDown();
    }

    // The managers and the screen as the gameplay scene has them, woken together.
    void Open() {
        engine::Object& managers = screen->AddChild("Managers");
        // The holder stays inactive while it is filled, so whatever the managers do on waking
        // finds the pages' parent, both picture lists and the view's hooks already in place.
        // Activating it earlier would wake them one by one with those fields still unset.
        managers.SetActive(false);
        managers.AddComponent<core::GameManager>();
        managers.AddComponent<core::TimeManager>();
        resources = &managers.AddComponent<city::ResourceManager>();
        vip = &managers.AddComponent<progression::VIPManager>();
        research = &managers.AddComponent<progression::ResearchManager>();
        view = &progression::BuildResearchScreen(screen->GetScene(), managers);
        research->pagesParent = view->bookOfKnowledge->Owner();
        research->lessonKeyToSpriteList = progression::LessonIcons();
        research->tierInfoSprite = progression::TierPictures();
        view->HookIntoResearch();
        managers.SetActive(true);
        Frame();
        // Called by hand, and only after a frame has passed with the managers awake.
        vip->InitialiseVip();
    }
    BookOfKnowledge1& Book() { return *view->bookOfKnowledge; }
    engine::Object& PageAt(std::size_t index) { return Book().allPages.at(index)->Owner(); }
    // Gives up after 2000 frames without failing the test, so a journey that never ends shows up
    // in the caller's next check of the spread or of the closed screen.
    void Settle() {
        for (int i = 0; i < 2000 && Book().transitioning; ++i) Frame();
    }

    city::ResourceManager* resources = nullptr;
    progression::ResearchScreen* view = nullptr;
};

TEST_F(ResearchScreenTest, ThreeLessonsMakeAStackedBookWithABlankPageAndAnIndexThatLeadsToThem) {
    // The table has to be replaced before Open, because the pages and the index are made from it
    // there.
    progression::ResearchStatsData::Shared().data = {
        {"chapter_1",
         "Economy",
         {Lesson("FOOD_PRODUCTION", 2, 5, 2), Lesson("WOOD_PRODUCTION", 1, 3, 1),
          Lesson("STONE_PRODUCTION", 1, 3, 1)}}};
    Open();
    // The first spread takes pages 0 and 1 and the lessons 2, 3 and 4. That makes five, so a blank
    // page 5 fills the right side of the last spread.
    ASSERT_EQ(Book().allPages.size(), 6u) << "the first spread, three lesson pages and a blank one";
    struct Expected {
        std::size_t page;
        int sortOrder;
        glm::vec2 pivot;
        float yaw;
    };
    // Left pages sort at 200 plus their spread and right pages at 200 minus it: page 4 gets 200 +
    // 2 = 202, page 5 gets 200 - 2 = 198. A page's pivot is on its spine edge, x = 1 for a left
    // page and 0 for a right one, so it turns about the spine. Left pages not yet reached stand
    // edge-on at -90 degrees, while the right ones already lie flat.
    const Expected pages[] = {{2, 201, {1.0f, 0.5f}, -90.0f},
                              {3, 199, {0.0f, 0.5f}, 0.0f},
                              {4, 202, {1.0f, 0.5f}, -90.0f},
                              {5, 198, {0.0f, 0.5f}, 0.0f}};
    for (const Expected& expected : pages) {
        engine::Object& page = PageAt(expected.page);
        EXPECT_EQ(page.GetComponent<engine::Canvas>()->sortOrder, expected.sortOrder) << expected.page;
        EXPECT_TRUE(page.GetComponent<engine::Canvas>()->overrideSorting);
        EXPECT_EQ(page.GetComponent<engine::RectTransform>()->pivot, expected.pivot) << expected.page;
        EXPECT_FLOAT_EQ(page.GetComponent<engine::RectTransform>()->rotation.y, expected.yaw) << expected.page;
        EXPECT_FALSE(page.ActiveSelf()) << "only the first spread is shown";
    }
    // The filler is a full page object with its content holder switched off, so it still counts as
    // the back half of a spread.
    EXPECT_FALSE(PageAt(5).GetComponent<progression::TierScriptGetter>()->holder->ActiveSelf()) << "the blank page";
    // The number is the chapter and the lesson's place in it. Page 3 carries the second lesson of
    // chapter 1, as the lessons begin at page 2.
    EXPECT_EQ(PageAt(3).GetComponent<progression::LessonUIData>()->PageNoUI->Text(), "1.2");
    EXPECT_EQ(Book().pageGroups.size(), 3u);

    // The index: the chapter, then its lessons, each turning the book to its page.
    std::vector<progression::OrganiseIndex*> entries;
    // The second argument takes in inactive objects. The entries are folded away at this point, so
    // a search of active ones alone would find none.
    view->parentTransformIndex->GetComponentsInChildren(entries, true);
    ASSERT_EQ(entries.size(), 3u);
    // Frames don't walk a closed book, so the scene must be live before an entry is clicked or the
    // pages would never turn.
    view->researchScene->SetActive(true);
    Frame();
    // A page's spread is its index halved and rounded down: 2 / 2 = 1, 3 / 2 = 1, 4 / 2 = 2. The
    // second entry therefore asks for the spread already shown; no journey starts and Settle
    // returns at once.
    const int spreads[] = {1, 1, 2};  // pages 2, 3 and 4
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->pageNo->Text(), "1." + std::to_string(i + 1));
        EXPECT_FALSE(entries[i]->Owner().ActiveSelf()) << "folded in under its chapter";
        // The handlers are invoked directly, since a folded entry is inactive and could not be
        // reached by a tap.
        entries[i]->lessonTravelButton->onClickFunctions.Invoke();
        Settle();
        EXPECT_EQ(Book().ShownSpread(), spreads[i]) << entries[i]->LessonName->Text();
    }
    // The lesson's key is WOOD_PRODUCTION; on screen its underscore becomes a space.
    EXPECT_EQ(entries[1]->LessonName->Text(), "WOOD PRODUCTION");
}

TEST_F(ResearchScreenTest, TheDetailScreenOffersTheNextLevelAtItsReducedTime) {
    Open();
    // Levels are looked up by chapter id and by the lesson's key with "lesson_" in front, whereas
    // an offered title has the bare key.
    auto* reduction = research->GetResearchLevelSpecificList("chapter_1", "lesson_RESEARCHING_TIME_REDUCTION");
    ASSERT_NE(reduction, nullptr);
    research->UpdateResearchLevel("chapter_1", "lesson_RESEARCHING_TIME_REDUCTION", 1);  // 10 percent
    auto* food = research->GetResearchLevelSpecificList("chapter_1", "lesson_FOOD_PRODUCTION");
    // The entry is changed in the research manager's own list. With the reduction at level 1 the
    // time shown is 3600 less 10 percent, 3240, and the original 3600 is displayed beside it.
    food->lessonData.level_specifics[0].time = 3600;
    food->lessonData.level_specifics[0].gold = 40;

    view->InitResearchData(food->lessonData, food->onTier, food->sp);
    // A reference to the view's field, so it follows later calls of InitResearchData and isn't a
    // snapshot of this one.
    const progression::ResearchPostClassUnit& offered = view->currentlySelectedRsearchPostClassUnitData;
    EXPECT_EQ(offered.level_id, "FOOD_PRODUCTION_1") << "level 0 offers the entry at position 0";
    EXPECT_EQ(offered.level, 1);
    EXPECT_EQ(offered.title, "FOOD_PRODUCTION");
    EXPECT_EQ(offered.chapter_id, "chapter_1");
    EXPECT_EQ(view->upgradeRealTimeText->Text(), core::TimeManager::DigitalTimeConverterMaster(3240));
    EXPECT_EQ(view->upgradeOriginalTimeText->Text(), core::TimeManager::DigitalTimeConverterMaster(3600));
    EXPECT_EQ(view->titleTextUI->Text(), "FOOD PRODUCTION");

    // At level 7 the entry at position 7 is next, and its id ends in 8 because ids count from 1
    // and positions from 0.
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", 7);
    view->InitResearchData(food->lessonData, food->onTier, food->sp);
    EXPECT_EQ(view->currentlySelectedRsearchPostClassUnitData.level_id, "FOOD_PRODUCTION_8");

    // A maxed lesson has no next level: nothing is offered and the screen closes.
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", 10);
    // Switched on by hand before each refusal; otherwise the check that it is off would pass even
    // if the call did nothing.
    view->detailScreen->SetActive(true);
    view->InitResearchData(food->lessonData, food->onTier, food->sp);
    EXPECT_FALSE(view->detailScreen->ActiveSelf());

    // Nor has a lesson that the book never registered.
    progression::Lessondata unknown = food->lessonData;
    unknown._id = "lesson_UNKNOWN";
    view->detailScreen->SetActive(true);
    view->InitResearchData(unknown, 0, "");
    EXPECT_FALSE(view->detailScreen->ActiveSelf());
    // The id is still the one offered at level 7, so neither refused call overwrote the earlier
    // offer.
    EXPECT_EQ(view->currentlySelectedRsearchPostClassUnitData.level_id, "FOOD_PRODUCTION_8") << "nothing new offered";
}

TEST_F(ResearchScreenTest, AUsualAnswerStartsATimerAndAnInstantOneRaisesTheLevel) {
    Open();
    // The answer names no plot. The timer takes it from the lesson that was on offer when the
    // research was asked for, so it has to be set beforehand.
    view->currentlySelectedRsearchPostClassUnitData.plot_id = "urban_1";
    const std::string answer =
        R"({"success":true,"message":"","data":{"_id":"timer_9","chapter_id":"chapter_1",)"
        R"("lesson_id":"lesson_FOOD_PRODUCTION","total_time":120,"execution_time":50,"level":1}})";
    // The answer reports 50 seconds already executed, so the zero checked below shows that a fresh
    // research doesn't copy that figure. The total of 120 is taken over as it is.
    view->OnResearchScheduled(answer, "usual");
    auto& timers = *core::TimeManager::instance;
    ASSERT_TRUE(timers.ContainsTimerID("timer_9"));
    // The dictionary holds timers by a shared base type. The cast gives null for any other kind of
    // timer, which the assertion catches before its research fields are read.
    auto timer = std::dynamic_pointer_cast<core::CastleViewTimerDataUnit>(timers.timerDataDic.at("timer_9"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->researchingLevel, 1);
    EXPECT_EQ(timer->executedTime, 0) << "a new research starts from nothing";
    EXPECT_EQ(timer->timeDuration, 120);
    EXPECT_EQ(timer->plot_id, "urban_1");
    EXPECT_EQ(timer->uiData, "Researching Level 1 of FOOD PRODUCTION");
    auto* food = research->GetResearchLevelSpecificList("chapter_1", "lesson_FOOD_PRODUCTION");
    EXPECT_EQ(food->currentResearchLevel, 0) << "the level waits for the completion push";
    view->OnResearchScheduled(answer, "usual");
    EXPECT_EQ(timers.timerDataDic.size(), 1u) << "the same timer is not made twice";

    // This answer has neither a level nor times. An instant research needs only the chapter and
    // lesson to take the level from 0 to 1, and it leaves the timers alone.
    view->OnResearchScheduled(
        R"({"success":true,"data":{"_id":"x","chapter_id":"chapter_1","lesson_id":"lesson_FOOD_PRODUCTION"}})",
        "instant");
    EXPECT_EQ(food->currentResearchLevel, 1);
    EXPECT_EQ(timers.timerDataDic.size(), 1u);

    // An answer for a lesson the book lacks, or one that doesn't read, changes nothing.
    view->OnResearchScheduled(R"({"success":true,"data":{"_id":"y","chapter_id":"c","lesson_id":"l"}})", "usual");
    view->OnResearchScheduled("{not json", "instant");
    EXPECT_EQ(timers.timerDataDic.size(), 1u);
    EXPECT_EQ(food->currentResearchLevel, 1);
}

TEST_F(ResearchScreenTest, AResearchTimerMadeWhileTheTimerListIsHiddenKeepsItsOptionsAndAsksTheAllianceLink) {
    Open();
    auto& timers = *core::TimeManager::instance;
    engine::Object& holder = screen->AddChild("Research Timers");
    holder.SetActive(false);  // the timer list is closed while the player reads the book
    timers.researchParentTimerHolder = engine::Handle<engine::Object>(holder);
    timers.ProgressBar = &core::BuildTimerProgressRow;
    // The link is shared by the whole program, so it is bound by reference here and emptied at the
    // end; otherwise the last answer would carry over into later tests.
    auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
    const struct {
        const char* id;
        bool member;
    } cases[] = {{"timer_a", false}, {"timer_b", true}};
    for (const auto& c : cases) {
        inAlliance = [member = c.member] { return member; };
        auto timer = view->GetAcademyTimerData(2, "FOOD PRODUCTION", "chapter_1", "lesson_FOOD_PRODUCTION", 600, 0,
                                               c.id, "urban_1", 0, false);
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->speedUpTimerOptions) << c.id << ": speed up, help and cancel on the hidden row";
        ASSERT_TRUE(timer->allianceTimerOptions) << c.id;
        ASSERT_TRUE(timer->cancelTimerOptions) << c.id;
        // The button starts in the opposite state to the one expected, so the check passes only if
        // the handler really set it. A member starts with it hidden and must end with it shown.
        timer->allianceTimerOptions->Owner().SetActive(!c.member);
        timer->onEventCheckForInAlliance();
        EXPECT_EQ(timer->allianceTimerOptions->Owner().ActiveSelf(), c.member) << c.id;
    }
    inAlliance = nullptr;
}

TEST_F(ResearchScreenTest, TheBookClosesOnlyWhenItsPagesRest) {
    Open();
    view->OpenLegitResearchScene();
    // The scene goes live some frames after the request, so it is awaited, with a limit that turns
    // a scene that never opens into a failed assertion.
    for (int i = 0; i < 240 && !view->researchScene->ActiveSelf(); ++i) Frame();
    ASSERT_TRUE(view->researchScene->ActiveSelf());
    EXPECT_EQ(engine::ScreenOrientationControl::Current(), engine::ScreenOrientation::LandscapeLeft);

    // The close is tried in the middle of a turn, so the journey must really be under way; the
    // assertion after this guards against a refused turn making the test pointless.
    Book().GoNext();
    ASSERT_TRUE(Book().transitioning);
    view->CloseLegitResearchScene();
    EXPECT_TRUE(view->inResearchScreen) << "refused while turning";
    Settle();
    view->CloseLegitResearchScene();
    // The flag drops as soon as the close is accepted, while the scene itself and the orientation
    // are checked only after the fade panel has gone.
    EXPECT_FALSE(view->inResearchScreen);
    for (int i = 0; i < 400 && view->fadePanel->ActiveSelf(); ++i) Frame();
    EXPECT_FALSE(view->researchScene->ActiveSelf());
    EXPECT_EQ(engine::ScreenOrientationControl::Current(), engine::ScreenOrientation::Portrait);
}

TEST_F(ResearchScreenTest, AFullBookCostsNothingAFrameWhileItIsClosed) {
    // Every lesson of the game, as the server's table has them.
    std::vector<progression::Lessondata> lessons;
    lessons.reserve(progression::NameCount<EnumData::ResearchLesson>());
    // Each value of the lesson enum becomes one lesson under its own name. That gives 192 pages,
    // and with the first two 194, an even number that needs no blank page.
    for (std::size_t value = 0; value < progression::NameCount<EnumData::ResearchLesson>(); ++value) {
        lessons.push_back(
            Lesson(std::string(progression::NameOf(static_cast<EnumData::ResearchLesson>(value))), 3, 3, 1));
    }
    progression::ResearchStatsData::Shared().data = {{"chapter_1", "All", lessons}};
    Frame();
    Frame();
    // Taken before Open, so that equal counts afterwards show the closed book adds no object to a
    // frame's walk, however many pages it has.
    const int walkedBefore = ui.LastStats().objects;
    Open();
    ASSERT_EQ(Book().allPages.size(), 194u) << "192 lessons and the first spread";
    Frame();
    Frame();
    EXPECT_EQ(ui.LastStats().objects, walkedBefore) << "the closed book is never walked";
    // The scope counts from here on. The two frames before it let one-time work after waking
    // finish, so that only the steady cost of a frame is measured.
    engine::HeapScope idle;
    for (int i = 0; i < 10; ++i) Frame();
    // The count means something only where heap counting is switched on, so elsewhere the check is
    // skipped.
    if (engine::HeapCounting()) EXPECT_EQ(idle.Allocations(), 0);

    // Open, only the shown spread's pages are live among the 194.
    view->researchScene->SetActive(true);
    Frame();
    int live = 0;
    for (const auto& page : Book().allPages) live += page->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(live, 2);
    Frame();
    engine::HeapScope open;
    for (int i = 0; i < 10; ++i) Frame();
    if (engine::HeapCounting()) EXPECT_EQ(open.Allocations(), 0) << "an open book at rest allocates nothing";
}

}  // namespace

namespace {

TEST_F(ResearchScreenTest, TierTablesOpenOneAtATimeAndOnlyTheirHeightsChange) {
    engine::Object& panel = screen->AddChild("Tier Tables");
    // Inactive until all six references are set, because the script lays the tables out when it
    // wakes.
    panel.SetActive(false);
    auto& tables = panel.AddComponent<progression::ResearchTierScript>();
    tables.Padding = 60.0f;
    std::vector<engine::RectTransform*> scrolls;
    std::vector<engine::RectTransform*> headers;
    for (int i = 0; i < 3; ++i) {
        scrolls.push_back(&engine::MakeWidget(panel, "Table", {700.0f, 100.0f}));
        headers.push_back(&engine::MakeWidget(panel, "Header", {700.0f, 100.0f}));
    }
    tables.Scroll1 = *scrolls[0];
    tables.Scroll2 = *scrolls[1];
    tables.Scroll3 = *scrolls[2];
    tables.Button1 = *headers[0];
    tables.Button2 = *headers[1];
    tables.Button3 = *headers[2];
    panel.SetActive(true);
    Frame();
    // The room is the canvas height less twice the padding of 60. One open table takes 85 percent
    // and each of the three headers 5, which together fill it: 85 + 3 x 5 = 100. A canvas 1920
    // high would leave 1800, giving 1530 for the table and 90 for a header.
    const float room = canvas->CanvasSize().y - 120.0f;
    EXPECT_FLOAT_EQ(scrolls[0]->sizeDelta.y, room * 0.85f);
    // A folded table is given a height of -2, not 0.
    EXPECT_FLOAT_EQ(scrolls[1]->sizeDelta.y, -2.0f);
    EXPECT_FLOAT_EQ(headers[2]->sizeDelta.y, room * 0.05f);

    // Opening the third table folds the first, which had been open since the panel woke.
    tables.OpenTierTable(*scrolls[2]);
    EXPECT_FLOAT_EQ(scrolls[0]->sizeDelta.y, -2.0f);
    EXPECT_FLOAT_EQ(scrolls[2]->sizeDelta.y, room * 0.85f);
    EXPECT_FLOAT_EQ(scrolls[2]->sizeDelta.x, 700.0f) << "widths stay";
}

}  // namespace

namespace {

// Feeds hand-written answers for the running researches to the restore and counts the timers that
// come of them. The Academy stands on a different plot from the one in the records, so a timer's
// plot shows which source was used.
class ResearchRestoreTest : public ResearchScreenTest {
protected:
    // A city whose only building is an Academy on urban_4; the running record names another plot.
    void WithAcademy() {
        engine::Object& city = screen->AddChild("City");
        // Activated only after the Academy is in the plot dictionary, so the building manager
        // wakes with the city complete.
        city.SetActive(false);
        auto& buildings = city.AddComponent<city::BuildingManager>();
        city::BuildingPlacedDataRarid academy;
        academy.building_id = "Academy";
        academy.currentLevelOfBuilding = 2;
        // The plot gets an empty 3D element handle; restoring a timer needs only its building
        // data.
        buildings.plotDataDic.emplace(
            "urban_4",
            std::make_shared<city::PlotData>(true, false, false, engine::Handle<city::PlotElement3D>(), academy));
        city.SetActive(true);
    }
    // Takes the records already joined by commas. An empty string gives a valid answer with an
    // empty list, which is one of the cases below.
    static std::string Running(const std::string& units) { return R"({"success":true,"data":[)" + units + "]}"; }
    // The record holds no level, so a restored timer has to get it from the research manager. A
    // unit whose executed time equals its total is a finished research.
    static std::string Unit(const std::string& id, int executed, int total = 600) {
        return R"({"_id":")" + id + R"(","chapter_id":"chapter_1","lesson_id":"lesson_FOOD_PRODUCTION",)" +
               R"("plot_id":"urban_9","helped_count":2,"is_helped":true,"total_time":)" + std::to_string(total) +
               R"(,"execution_time":)" + std::to_string(executed) + "}";
    }
    std::size_t Timers() { return core::TimeManager::instance->timerDataDic.size(); }
};

TEST_F(ResearchRestoreTest, OnlyTheFirstRunningResearchComesBackOnTheAcademyItself) {
    Open();
    WithAcademy();
    // With level 3 reached, the running research must be for level 4, a number that appears
    // nowhere in the record.
    research->UpdateResearchLevel("chapter_1", "lesson_FOOD_PRODUCTION", 3);
    progression::ResearchRequests::OnRunningSchedules(Running(Unit("r1", 200) + "," + Unit("r2", 10)));
    ASSERT_EQ(Timers(), 1u);
    auto timer =
        std::dynamic_pointer_cast<core::CastleViewTimerDataUnit>(core::TimeManager::instance->timerDataDic.at("r1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->plot_id, "urban_4") << "the city's Academy, not the plot the record names";
    EXPECT_EQ(timer->researchingLevel, 4);
    EXPECT_EQ(timer->executedTime, 200);
    EXPECT_EQ(timer->_received_help_count, 2);
    EXPECT_TRUE(timer->is_helped);

    // The same id comes back with one more second executed, as a repeated request would bring it.
    progression::ResearchRequests::OnRunningSchedules(Running(Unit("r1", 201)));
    EXPECT_EQ(Timers(), 1u) << "a timer already running is not made again";
}

TEST_F(ResearchRestoreTest, AFinishedUnreadableOrHomelessResearchMakesNoTimer) {
    Open();
    // This has to run before WithAcademy, while the city has no Academy to hang the timer on.
    progression::ResearchRequests::OnRunningSchedules(Running(Unit("r3", 100)));
    EXPECT_EQ(Timers(), 0u) << "no Academy: logged, no timer";
    WithAcademy();
    // In order: a finished research with 600 of 600 seconds done, an empty list, an answer cut off
    // in the middle of a record, and a record whose chapter and lesson the book lacks. The Academy
    // exists by now, so it can't be the reason that no timer appears.
    const std::string answers[] = {Running(Unit("r4", 600)), Running(""), "{\"success\":true,\"data\":[{\"_id\":",
                                   Running(R"({"_id":"r5","chapter_id":"x","lesson_id":"y","total_time":9})")};
    for (const std::string& answer : answers) progression::ResearchRequests::OnRunningSchedules(answer);
    EXPECT_EQ(Timers(), 0u);
}

}  // namespace
