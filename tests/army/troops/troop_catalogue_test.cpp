// The troop catalogue built from the table, its look-ups, and the roster rebuilt from an inventory answer.
#include <gtest/gtest.h>

#include "army/support/army_fixture.h"
#include "army/troops/troop_stats_holder.h"
#include "army/troops/troopchar.h"
#include "engine/widgets/label.h"

namespace {

// Checks the manager's catalogue and roster against the five-kind table that the fixture installs.
// Look-ups by troop id return the shared catalogue row, and an inventory answer writes its trained
// counts into those same rows while it rebuilds the roster. Roster() turns the resulting object
// tree into lines of text, so order, grouping and totals can be compared in one go. A frame is run
// between an answer and that reading.
class TroopCatalogueTest : public army_test::ArmyTest {
protected:
    // The roster as it stands: a line per header, "TYPE count", with the names of the kinds after it.
    std::vector<std::string> Roster() {
        // Headers and kind rows are siblings under one parent, so the first header is enough to
        // find them all. With no header there is nothing to read and the result is empty.
        std::vector<std::string> lines;
        engine::Object* rows = troops->troopTrainingObjectsList.empty()
                                   ? nullptr
                                   : troops->troopTrainingObjectsList.front().Get().Owner().Parent();
        if (rows == nullptr) return lines;
        for (engine::Object& child : rows->Children()) {
            // Rows marked for destruction can still be among the children after a rebuild, and
            // counting them would mix the old roster with the new one.
            if (child.PendingDestroy()) continue;
            if (auto* header = child.GetComponent<army::Troopchar>()) {
                lines.push_back(header->troopTypeNameText->Text() + " " + header->troopCountText->Text());
            } else if (auto* kind = child.GetComponent<army::TroopStatsHolder>(); kind != nullptr && !lines.empty()) {
                lines.back() += " / " + kind->troopNameText->Text();
            }
        }
        return lines;
    }
};

TEST_F(TroopCatalogueTest, EveryKindGetsItsRowPicturesAndTierLesson) {
    ASSERT_EQ(troops->troopDataUnitList.size(), 5u);
    const auto footman = troops->GetTroopDataUnit("infantry_commoners");
    ASSERT_NE(footman, nullptr);
    EXPECT_EQ(footman->troopName, "Footman");
    EXPECT_EQ(footman->modelGoldImage, "infantry_commoners");
    EXPECT_EQ(footman->tierSprite, "troop-tier-2");
    EXPECT_EQ(footman->troopTierFrameSprite, "troop-frame-2");
    EXPECT_EQ(footman->troopTypeSprite, "troop-type-infantry");
    // The fixture's table charges 40 food per tier, so a tier 2 kind costs 80.
    EXPECT_EQ(footman->foodToTrain, 80);
    EXPECT_EQ(footman->researchInt, 17);
    EXPECT_EQ(troops->GetTroopDataUnit("nobody"), nullptr) << "logged, no row";

    struct Case {
        const char* tier;
        const char* type;
        int lesson;
    };
    // The value -1 means that no lesson is needed, as for first-tier infantry. Traps differ: even
    // their PEASANTS tier has a lesson. A tier without an entry, such as LORDS, gives -1 as well.
    const Case cases[] = {
        {"PEASANTS", "INFANTRY", -1}, {"COMMONERS", "CALVARY", 19}, {"MERCENARIES", "RANGED", 24},
        {"KNIGHTS", "SEIGE", 33},     {"PEASANTS", "TRAPS", 40},    {"KNIGHTS", "TRAPS", 36},
        {"PEASANTS", "ARCHERS", -1},  {"LORDS", "INFANTRY", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(army::TroopManager::GetResearchLessonFromTierAndType(c.tier, c.type), c.lesson) << c.tier << c.type;
    }
}

TEST_F(TroopCatalogueTest, AModelIsFoundByTheFirstIdThatContainsTheTroopId) {
    // The fixture has already filled this list, and its entries would be found before the two
    // added here.
    troops->modelsTroopInfo.clear();
    int built = 0;
    // Each builder only records its mark and hands the parent back, so the test can tell which
    // entry was chosen without building a figure.
    const auto model = [&built](int mark) {
        return [&built, mark](engine::Object& parent) -> engine::Object& {
            built = mark;
            return parent;
        };
    };
    troops->modelsTroopInfo.push_back({model(1), "gold_a", "x_infantry_peasants_old"});
    troops->modelsTroopInfo.push_back({model(2), "gold_b", "infantry_peasants"});
    troops->GetModelFromID("infantry_peasants")(*screen);
    EXPECT_EQ(built, 1) << "the first entry in list order whose id contains it";
    EXPECT_EQ(troops->GetModelGoldImageFromID("infantry_peasants"), "gold_b") << "the gold image matches exactly";
    // An id that no entry contains gives an empty function, which tests as false; callers have to
    // check it before calling.
    EXPECT_FALSE(troops->GetModelFromID("ranged_peasants"));
}

TEST_F(TroopCatalogueTest, TheRosterGroupsByTypeAddsEmptyTroopTypesAndStartsFolded) {
    // The rows cover the separate cases: a type split by another type, a count of zero, an id
    // missing from the table, and a trap.
    army::AllTrainedTroopsData answer = army::AllTrainedTroopsData::parse(R"({"success":true,"data":[
        {"_id":"t1","troop_statistics_id":"calvary_peasants","total_trained_troops_count":5},
        {"_id":"t2","troop_statistics_id":"infantry_peasants","total_trained_troops_count":0},
        {"_id":"t3","troop_statistics_id":"ghost_knights","total_trained_troops_count":9},
        {"_id":"t4","troop_statistics_id":"calvary_commoners","total_trained_troops_count":1500},
        {"_id":"t5","troop_statistics_id":"traps_peasants","total_trained_troops_count":2}]})");
    troops->OnResponsereceivedForTroopMasterTrainer(answer);
    Frame();
    // Calvary totals 5 + 1500 = 1505, shown as 1.51K. INFANTRY stands before TRAPS, so its header
    // comes from the zero-count row itself, which adds no kind beneath it. The unknown
    // ghost_knights leaves no trace.
    const std::vector<std::string> expected = {"CALVARY 1.51K / Horseman / Scout Rider", "INFANTRY 0",
                                               "TRAPS 2 / Spiked Pit", "SEIGE 0", "RANGED 0"};
    EXPECT_EQ(Roster(), expected)
        << "types as they first come, a type's kinds in reverse; then the missing troop types, no empty traps";
    EXPECT_EQ(troops->GetTroopDataUnit("infantry_peasants")->troopAmountTrained, 0);
    EXPECT_EQ(troops->GetTroopDataUnit("calvary_commoners")->troopAmountTrained, 1500);

    // Calvary came first in the answer, so its header is at the front. Use this reference only
    // before the next answer, which replaces the rows.
    army::Troopchar& calvary = troops->troopTrainingObjectsList.front().Get();
    ASSERT_EQ(calvary.troopStatsHolderList.size(), 2u);
    EXPECT_FALSE(calvary.troopStatsHolderList[0].Get().Owner().ActiveSelf()) << "rows start folded";
    calvary.OpenTroopDataType();
    EXPECT_TRUE(calvary.troopStatsHolderList[0].Get().Owner().ActiveSelf());
    calvary.OpenTroopDataType();
    EXPECT_FALSE(calvary.troopStatsHolderList[1].Get().Owner().ActiveSelf());

    // The next answer rebuilds it from scratch.
    troops->OnResponsereceivedForTroopMasterTrainer(army::AllTrainedTroopsData::parse(
        R"({"success":true,"data":[{"_id":"t2","troop_statistics_id":"infantry_peasants","total_trained_troops_count":7}]})"));
    Frame();
    // CALVARY is now merely filled in with 0, while TRAPS disappears because an absent trap type
    // gets no header.
    const std::vector<std::string> again = {"INFANTRY 7 / Spearman", "CALVARY 0", "SEIGE 0", "RANGED 0"};
    EXPECT_EQ(Roster(), again);
}

}  // namespace
