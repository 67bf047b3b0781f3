// The quest screen from a small table: daily rows and category tabs, progress that lights claims, indicators and
// the quest button, the rows' titles and rewards, an opened category, and the renewal clock's arithmetic.
#include <gtest/gtest.h>

#include <ctime>

#include <glm/gtc/quaternion.hpp>

#include "core/frame/game_manager.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "progression/progression_fixture.h"
#include "progression/quests/quest_cat_script.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_script.h"
#include "progression/quests/quest_text_getter_main_holder.h"
#include "progression/quests/quest_text_getter_sub_cat.h"
#include "progression/quests/quests_layout.h"

namespace {

using progression::QuestManager;
using progression::QuestStatsUnitData;

// Makes a quest row for the table. The type begins with "TRAIN_" whatever the category, so that a
// test can show the title depends on the category and not on the type. Food is fixed at 200, so
// every quest has at least one reward to show, while gold may be zero.
QuestStatsUnitData Quest(const std::string& id, const std::string& category, int levels, std::int64_t gold) {
    QuestStatsUnitData quest;
    quest._id = id;
    quest.quest_type = "TRAIN_" + id;
    quest.category = category;
    quest.total_level = levels;
    quest.quest_rewards_data.gold = gold;
    quest.quest_rewards_data.food = 200;
    // Six targets, one for each level of a six-level quest; the number of levels already claimed
    // is the index of the next target.
    quest.training_quest_x_values = {10, 50, 100, 250, 500, 1000};
    return quest;
}

// Unix milliseconds of today's local time of day.
std::int64_t LocalStamp(int hour, int minute, int second, int millisecond) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000 + millisecond;
}

// Builds the whole quest screen over a table of five quests and then feeds it progress answers as
// JSON. Progress runs a frame after each answer, so the checks that follow see the updated rows,
// tabs and quest button. Daily and Tab pick a row or tab by its position on the screen.
class QuestTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The table is filled before the manager and the screen are made, since rows and tabs come
        // from it. Categories are mixed on purpose: the two dailies and the two city quests are
        // not neighbours, so grouping and order are really tested.
        progression::QuestStatsData::Shared().data = {
            Quest("daily_a", "DAILYQUEST", 1, 1500), Quest("build", "CITY_BUILDING", 6, 0),
            Quest("infantry", "TRAINING", 6, 10),    Quest("daily_b", "DAILYQUEST", 1, 0),
            Quest("farms", "CITY_BUILDING", 3, 5),
        };
        Start();
        engine::Object& host = screen->AddChild("Quests");
        quests = &host.AddComponent<QuestManager>();
        QuestManager::FillLookups();
        engine::Object& button = screen->AddChild("QuestButton");
        button.AddChild("Icon");
        progression::AnimateQuestButton(button, *quests);
        progression::BuildQuestScreen(*screen, *quests, *core::GameManager::GetInstance()).SetActive(true);
        Frame();
    }
    void TearDown() override {
        // The table and the hooks are shared by the whole process, so they are emptied here or the
        // next test would start with them.
        progression::QuestStatsData::Shared() = {};
        core::GameManager::hooks() = {};
        ProgressionTest::TearDown();
    }

    // A progress answer giving these quests (levels reached, claimed).
    void Progress(const std::vector<std::tuple<std::string, int, int>>& records) {
        // Joins the records into a JSON list, with a comma before each record but the first. Ids
        // go in unescaped, so they must not contain quotes or backslashes.
        std::string data;
        for (const auto& [id, level, claimed] : records) {
            if (!data.empty()) data += ",";
            data += R"({"quest_id":")" + id + R"(","level":)" + std::to_string(level) + R"(,"claimed_level":)" +
                    std::to_string(claimed) + "}";
        }
        quests->OnUpdatedQuests(R"({"success":true,"data":[)" + data + "]}");
        Frame();
    }
    // at() throws on a position that does not exist, which fails the test instead of reading past
    // the list.
    progression::QuestScript& Daily(std::size_t index) { return *quests->dailyQuests.at(index).TryGet(); }
    progression::QuestCatScript& Tab(std::size_t index) { return *quests->questCat.at(index).TryGet(); }

    QuestManager* quests = nullptr;
};

TEST_F(QuestTest, DailiesGetRowsAndEachCategoryOneTabInTheOrderItFirstComes) {
    ASSERT_EQ(quests->dailyQuests.size(), 2u);
    EXPECT_EQ(Daily(0).callbackData->_id, "daily_a");
    EXPECT_EQ(Daily(1).claimedByTotalText->Text(), "0 / 1");
    ASSERT_EQ(quests->questCat.size(), 2u);
    // The tab's label shows a blank for the underscore, while the category field keeps the table's
    // spelling.
    EXPECT_EQ(Tab(0).categoryText->Text(), "CITY BUILDING");
    // "build" and "farms" share one tab although another category stands between them.
    EXPECT_EQ(Tab(0).questData.size(), 2u);
    EXPECT_EQ(Tab(1).category, "TRAINING");
}

TEST_F(QuestTest, AClaimableQuestLightsItsButtonItsTabAndTheQuestButton) {
    EXPECT_FALSE(quests->QuestIconAnimating());
    // A quest can be claimed when its level is above its claimed level: daily_a at 1 and 1 cannot,
    // farms at 3 and 2 can. The unknown id would count as claimable by its numbers, but it matches
    // no quest and is passed over.
    Progress({{"daily_a", 1, 1}, {"farms", 3, 2}, {"no_such_quest", 4, 0}});
    EXPECT_FALSE(Daily(0).claimButton->Interactable()) << "claimed as far as reached";
    EXPECT_TRUE(Tab(0).questAvailableIndicator->ActiveSelf());
    EXPECT_FALSE(Tab(1).questAvailableIndicator->ActiveSelf());
    EXPECT_TRUE(quests->QuestIconAnimating());

    // Tab 0 goes dark because farms is now claimed up to its level, yet the quest button must stay
    // lit for daily_b. A button that followed the tabs alone would fail here.
    Progress({{"farms", 3, 3}, {"daily_b", 1, 0}});
    EXPECT_FALSE(Tab(0).questAvailableIndicator->ActiveSelf());
    EXPECT_TRUE(Daily(1).claimButton->Interactable());
    EXPECT_TRUE(quests->QuestIconAnimating()) << "the daily row switches it on again";
    Progress({{"daily_b", 1, 1}});
    EXPECT_FALSE(quests->QuestIconAnimating());
}

TEST_F(QuestTest, RowsShowTheirNonZeroRewardsShortAndTrainingTargets) {
    progression::QuestScript& row = Daily(0);
    EXPECT_TRUE(row.gold.view->ActiveSelf());
    EXPECT_EQ(row.gold.text->Text(), "1.5K");
    // Food is 200 in every test quest, whereas wood is never set and gold is 0 for daily_b, so
    // those two views stay hidden.
    EXPECT_TRUE(row.food.view->ActiveSelf());
    EXPECT_FALSE(row.wood.view->ActiveSelf());
    EXPECT_FALSE(Daily(1).gold.view->ActiveSelf());

    QuestStatsUnitData training = Quest("infantry", "TRAINING", 6, 0);
    // With 0 claimed the title shows the first target, 10, and with 5 claimed the sixth, 1000. At
    // 6, the total, there is no further target and "Completed" is joined on without a blank. Past
    // the total the bare title is left, so the target list is never read beyond its end.
    const std::pair<int, std::string> cases[] = {
        {0, "TRAIN infantry 10"}, {5, "TRAIN infantry 1000"}, {6, "TRAIN infantryCompleted"}, {7, "TRAIN infantry"}};
    for (const auto& [claimed, title] : cases) {
        training.updatedQuestStaticData.claimed_level = claimed;
        EXPECT_EQ(progression::QuestScript::TitleOf(training), title) << claimed;
    }
    // The same quest outside the training category shows no target, even with none claimed.
    training.category = "CITY_BUILDING";
    training.updatedQuestStaticData.claimed_level = 0;
    EXPECT_EQ(progression::QuestScript::TitleOf(training), "TRAIN infantry");
}

TEST_F(QuestTest, OpeningACategoryListsItsQuestsWithTheirProgress) {
    Progress({{"build", 2, 1}});
    Tab(0).showData();
    Frame();
    EXPECT_FALSE(quests->empireQuestScrollView->ActiveSelf());
    EXPECT_TRUE(quests->selectedQuestCatagoryScrollView->ActiveSelf());
    std::vector<progression::QuestScript*> rows;
    quests->selectedEmpireCategoryContent->GetComponentsInChildren(rows, true);
    ASSERT_EQ(rows.size(), 2u);
    // The text counts claimed levels, not reached ones: level 2 with 1 claimed reads "1 / 6", and
    // the difference is what enables the button.
    EXPECT_EQ(rows[0]->claimedByTotalText->Text(), "1 / 6");
    EXPECT_TRUE(rows[0]->claimButton->Interactable());
    EXPECT_FALSE(rows[1]->claimButton->Interactable());
    // Opened again, the old rows go and the new ones follow new progress.
    Tab(0).showData();
    Frame();
    // This answer arrives while the category is open, so the rows already on the screen have to
    // take it up.
    Progress({{"build", 2, 2}});
    rows.clear();
    quests->selectedEmpireCategoryContent->GetComponentsInChildren(rows, true);
    // Two rows and not four: opening the category again replaced the old rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->claimedByTotalText->Text(), "2 / 6");
}

TEST_F(QuestTest, TheRenewalClockCountsWholeSecondsToTheDaysLastSecond) {
    // Half a second is left until 23:59:59, and it is rounded up to one wait.
    EXPECT_EQ(QuestManager::WaitsUntilRenewal(LocalStamp(23, 59, 58, 500)), 1) << "a started second counts whole";
    EXPECT_EQ(QuestManager::WaitsUntilRenewal(LocalStamp(23, 59, 57, 0)), 2);
    // A full day has 86400 seconds, and the clock stops at its last second, one short of that.
    EXPECT_EQ(QuestManager::WaitsUntilRenewal(LocalStamp(0, 0, 0, 0)), 86399);
    // Hours, minutes and seconds are written without leading zeros, so 18189 seconds read 5:3:9.
    EXPECT_EQ(QuestManager::ClockText(5 * 3600 + 3 * 60 + 9), "Quest Renews In: 5:3:9");
    EXPECT_EQ(QuestManager::ClockText(0), "Quest Renews In: 0:0:0");
}

TEST_F(QuestTest, TheClockTaskShowsTheTimeLeftEachSecond) {
    // From 23:00:00 there are 3599 seconds to count, shown first as 0:59:59. Three frames of a
    // third of a second pass one second of game time, which brings the text to 0:59:58.
    quests->dailyQuestCor = quests->StartTask(quests->startDailyClock(LocalStamp(23, 0, 0, 0)));
    for (int i = 0; i < 3; ++i) Frame(1.0 / 3.0);
    EXPECT_EQ(quests->dailyQuestClockText->Text(), "Quest Renews In: 0:59:58");
}

TEST_F(QuestTest, SubCategoryLinesNameTheirNextLevelAndDropDownInTurn) {
    engine::Object& holderObject = screen->AddChild("Holder");
    auto& holder = holderObject.AddComponent<progression::QuestTextGetterMainHolder>();
    engine::Object& arrow = holderObject.AddChild("Arrow");
    holder.arrowButtonTransform = arrow;
    engine::Object& lineObject = holderObject.AddChild("Line");
    auto& line = lineObject.AddComponent<progression::QuestTextGetterSubCat>();
    line.subCatText = engine::MakeLabel(lineObject, "");
    line.statusText = engine::MakeLabel(lineObject, "");
    holder.subCatList.emplace_back(line);

    // The tier calls must come before SetSubCatName, because the number is written into the name
    // at that moment. Starting from 2, the status shows 3 and the name shows 4, one level further.
    line.SetTierData(2);
    line.SetTierDataLocally();
    line.UpdateTotalLevelsAndHoldingCap(5);
    line.SetSubCatName("REACH_X_TROOPS");
    line.UpdateQuestUI();
    EXPECT_EQ(line.subCatText->Text(), "REACH4TROOPS");
    EXPECT_EQ(line.statusText->Text(), "3/5");
    // Every "_X_" is replaced together with its underscores, also when it is the whole name or
    // occurs twice. Other underscores stay, as in PLAIN_NAME.
    const std::pair<std::string, std::string> names[] = {
        {"PLAIN_NAME", "PLAIN_NAME"}, {"_X_", "4"}, {"WIN_X_OF_X_FIGHTS", "WIN4OF4FIGHTS"}};
    for (const auto& [name, shown] : names) {
        line.SetSubCatName(name);
        EXPECT_EQ(line.subCatStringName, shown) << name;
    }

    // The line starts hidden, to match a holder that is still closed; the first DropDown then
    // shows it and the second hides it again.
    lineObject.SetActive(false);
    holder.DropDown();
    EXPECT_TRUE(lineObject.ActiveSelf());
    // The roll is the turn about the z axis, read back from a quaternion, so a small tolerance is
    // needed. The arrow turns a quarter when opened and returns to 0 when closed, so turns do not
    // add up.
    EXPECT_NEAR(glm::degrees(glm::roll(arrow.LocalRotation())), -90.0f, 0.01f);
    holder.DropDown();
    EXPECT_FALSE(lineObject.ActiveSelf());
    EXPECT_NEAR(glm::degrees(glm::roll(arrow.LocalRotation())), 0.0f, 0.01f);
    EXPECT_FALSE(holder.isOpen);
}

}  // namespace
