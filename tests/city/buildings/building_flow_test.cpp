// Build answers, completion, cancel, deconstruction and the buttons of the modifier screen, on the small city.

#include <gtest/gtest.h>

#include "city/buildings/building_requests.h"
#include "city/production/farm_manager_deux.h"
#include "city/registries/prison_manager_deux.h"
#include "city/registries/wall_manager_deux.h"
#include "city/screens/building_selection_element_neo.h"
#include "city/support/city_fixture.h"
#include "core/timers/timer_rows.h"
#include "engine/widgets/button.h"

namespace city_test {
namespace {

// Adds the two modifier buttons and three list entries to the small city. The helpers play the
// server: they build an order, answer it and report its completion, and the tests read the plots,
// registries, timers and entries afterwards.
class BuildingFlowTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        upgrade = &engine::MakeButton(canvas->Owner(), "Upgrade");
        deconstruct = &engine::MakeButton(canvas->Owner(), "Deconstruct");
        city->mainUpgradeButton = *upgrade;
        city->deconstructionButton = *deconstruct;
        for (const char* kind : {"Prison", "Farm", "Academy"}) {
            engine::Object& entry = canvas->Owner().AddChild(std::string(kind) + " Entry");
            auto& element = entry.AddComponent<city::BuildingSelectionElementNeo>();
            element.buildingEnum = *city::ValueOfName<EnumData::Buildings>(kind);
            city->buildingSelectionElementListGO.emplace_back(element);
            // Entries start hidden, so one that shows later was put back by the city or opened by
            // Describe.
            entry.SetActive(false);
        }
    }

    // The answer of a build request that left for `plot`.
    void Answer(const std::string& plot, const std::string& building, int level, EnumData::TypeAction type,
                const std::string& message = "") {
        // The row has to be set first, because CurrentOrder builds the order from the current
        // selection. It is the row of the target level: a wall at level 1 is ordered with its
        // level-2 row.
        city->currentlySelectedBuildingInfo = *city->GetBuildingInfoFromLevelAndBuildingID(level + 1, building);
        city::BuildingManager::BuildOrder order = city->CurrentOrder(type);
        // Overrides whatever plot is selected, so a test can answer for one plot while another is
        // selected.
        order.plot_id = plot;
        AnswerOrder(order, level, message);
    }
    // The answer carries the new level for an instant build but the present one for a usual build:
    // level 1 is sent as 2 or as 1. Its _id is "b_" plus the plot, the id under which the tests
    // look for the timer.
    void AnswerOrder(const city::BuildingManager::BuildOrder& order, int level, const std::string& message = "") {
        const std::string& plot = order.plot_id;
        city->OnBuildAnswer(R"({"success":true,"message":")" + message + R"(","data":{"_id":"b_)" + plot +
                                R"(","building_id":")" + order.row->buildingName + R"(","plot_id":")" + plot +
                                R"(","level":)" +
                                std::to_string(order.type == EnumData::TypeAction::instant ? level + 1 : level) +
                                R"(,"total_time":100}})",
                            order);
    }
    // Opens the description screen of a kind from its list entry, as a tap on the entry does.
    void Describe(const std::string& kind) {
        // The entry is made active first, as only a visible entry could be tapped. It is handed
        // over with the level-1 row, so the city knows which entry the description came from.
        city::BuildingSelectionElementNeo* entry = city->GetBuildingSelectionElementFromBuildingID(kind);
        entry->Owner().SetActive(true);
        city->GenerateBuildingDataDescription(*city->GetBuildingInfoFromLevelAndBuildingID(1, kind), &entry->Owner());
    }
    // The building_id is a dummy, so the completion has to find its building through the plot. The
    // timer_id matches the _id AnswerOrder sent.
    void Complete(const std::string& plot) {
        city->OnBuildingUpdateSocketResponse(R"({"building_id":"x","plot_id":")" + plot + R"(","timer_id":"b_)" + plot +
                                             R"("})");
    }
    bool Listed(const std::string& kind) {
        return city->GetBuildingSelectionElementFromBuildingID(kind)->Owner().ActiveSelf();
    }
    void Select(const std::string& plot) { city->OnPlotClicked(*city->FindPlot(plot)->plotElement); }

    engine::Button* upgrade = nullptr;
    engine::Button* deconstruct = nullptr;
};

TEST_F(BuildingFlowTest, AUsualBuildWaitsForTheCompletionAndAnInstantOneLevelsAtOnce) {
    Answer("rural_1", "Farm", 0, EnumData::TypeAction::usual);
    EXPECT_TRUE(city->FindPlot("rural_1")->isOccupied);
    EXPECT_TRUE(timers->ContainsTimerID("b_rural_1"));
    // A usual build occupies its plot at once but enters the registry only on completion.
    EXPECT_FALSE(city::FarmManagerDeux::instance->plotToLevelDic.contains("rural_1"));
    Complete("rural_1");
    EXPECT_EQ(LevelLabel("rural_1"), 1);
    EXPECT_EQ(city::FarmManagerDeux::instance->plotToLevelDic.at("rural_1"), 1);
    EXPECT_FALSE(timers->ContainsTimerID("b_rural_1"));

    Place({Record("w", "Wall", "special_1", 1)});
    // The wall goes from 1 to 2 with no call to Complete, so the answer alone must raise both the
    // label and the registry, and no timer may be left.
    Answer("special_1", "Wall", 1, EnumData::TypeAction::instant);
    EXPECT_EQ(LevelLabel("special_1"), 2);
    EXPECT_EQ(city::WallManagerDeux::instance->GetMaxLevelAvailable(), 2);
    EXPECT_FALSE(timers->ContainsTimerID("b_special_1"));
}

TEST_F(BuildingFlowTest, ShortStockRemovesTheNewBuildingAndListsItAgain) {
    // The answer still says success; it is the message text that marks the shortage.
    Answer("urban_1", "Prison", 0, EnumData::TypeAction::usual, "You have not required resources!");
    Frame();
    EXPECT_FALSE(city->FindPlot("urban_1")->isOccupied);
    EXPECT_FALSE(timers->ContainsTimerID("b_urban_1"));
    EXPECT_TRUE(Listed("Prison"));
}

TEST_F(BuildingFlowTest, TheAnswerEndsOnlyTheSelectionItWasOrderedFor) {
    // Selects another plot than the one answered. If the answer worked on the selection instead of
    // the order, urban_2 would be cleared or built on.
    city->currentlySelected_plot_data = city->FindPlot("urban_2");
    Answer("urban_1", "Prison", 0, EnumData::TypeAction::usual);
    EXPECT_EQ(city->currentlySelected_plot_data, city->FindPlot("urban_2"));
    EXPECT_TRUE(city->FindPlot("urban_1")->isOccupied) << "the building goes where it was ordered";
}

TEST_F(BuildingFlowTest, AnAnswerHidesOrRelistsTheEntryItsOrderWasPickedFrom) {
    // The player orders a prison, then opens the academy's description before the answer comes.
    struct Case {
        const char* message;
        bool prisonListed;
    };
    for (const Case& c : {Case{"", false}, Case{"You have not required resources!", true}}) {
        city->currentlySelected_plot_data = city->FindPlot("urban_1");
        Describe("Prison");
        // The order is taken while the prison's description is open and must keep its own plot and
        // entry, since the next two lines change the selection and the open entry.
        const city::BuildingManager::BuildOrder order = city->CurrentOrder(EnumData::TypeAction::usual);
        city->currentlySelected_plot_data = city->FindPlot("urban_2");
        Describe("Academy");
        AnswerOrder(order, 0, c.message);
        Frame();
        EXPECT_EQ(Listed("Prison"), c.prisonListed) << c.message;
        EXPECT_TRUE(Listed("Academy")) << "the entry open now is not the one ordered: " << c.message;
        // Listed and occupied are opposites here: an accepted prison stands on its plot and is
        // hidden from the list, while a refused one is back in the list with its plot empty.
        EXPECT_EQ(city->FindPlot("urban_1")->isOccupied, !c.prisonListed) << c.message;
        if (city->FindPlot("urban_1")->isOccupied) {
            // The accepted case leaves a building and a timer behind. Both are removed so that the
            // second case starts from an empty plot.
            city->CancelBuildingUpgradation(city->FindPlot("urban_1"));
            timers->DeleteTimerWithID("b_urban_1");
        }
        Frame();
    }
}

TEST_F(BuildingFlowTest, ACompletionForAnEmptiedPlotOnlyClearsItsTimer) {
    Answer("urban_1", "Prison", 0, EnumData::TypeAction::usual);
    city->CancelBuildingUpgradation(city->FindPlot("urban_1"));
    // The completion arrives after the cancel. It must not occupy the plot again, yet the timer
    // still has to go.
    Complete("urban_1");
    EXPECT_FALSE(city->FindPlot("urban_1")->isOccupied);
    EXPECT_FALSE(timers->ContainsTimerID("b_urban_1"));
}

TEST_F(BuildingFlowTest, CancellingARestoredFirstConstructionEmptiesThePlotAndItsRegistry) {
    Place({Record("p1", "Prison", "urban_1", 0, 1, 300, 10)});
    // A construction restored from a record is in the registry from the start, unlike one begun by
    // a build answer, so cancelling has to take it out again.
    ASSERT_TRUE(city::PrisonManagerDeux::instance->plotToLevelDic.contains("urban_1"));
    EXPECT_FALSE(Listed("Prison"));
    city->CancelBuildingUpgradation(city->FindPlot("urban_1"));
    Frame();
    EXPECT_FALSE(city->FindPlot("urban_1")->isOccupied);
    EXPECT_FALSE(city::PrisonManagerDeux::instance->plotToLevelDic.contains("urban_1"));
    EXPECT_TRUE(Listed("Prison"));
    EXPECT_EQ(city->GetBuildingWorldGameObjectFromPlotID("urban_1"), nullptr);

    Place({Record("f1", "Farm", "rural_1", 2, 1, 300, 10)});
    city->CancelBuildingUpgradation(city->FindPlot("rural_1"));
    // Cancelling empties a plot only for a first construction at level 0; this farm already stood
    // at level 2.
    EXPECT_EQ(city->GetBuildingLevelFromPlotID("rural_1"), 2) << "a cancelled upgrade keeps its level";
}

TEST_F(BuildingFlowTest, DeconstructingAConstructionTakesItsTimerAndListsASingleBuildingAgain) {
    Place({Record("p1", "Prison", "urban_1", 0, 1, 300, 10)});
    ASSERT_TRUE(timers->ContainsTimerID("p1"));
    // Holds on to the plot itself, so its flags can be read after the deconstruction without going
    // through the selection.
    const city::PlotDataRef plot = city->FindPlot("urban_1");
    city->currentlySelected_plot_data = city->FindPlot("urban_2");  // the player looks elsewhere meanwhile
    // The plot is passed in, so the work must not touch the selected urban_2. The timer to remove
    // carries the record's id, p1, not one made from the plot.
    city->OnBuildingDecunstruction(plot);
    Frame();
    EXPECT_FALSE(timers->ContainsTimerID("p1"));
    EXPECT_FALSE(plot->isUnderConstruction);
    EXPECT_FALSE(plot->isOccupied);
    EXPECT_TRUE(Listed("Prison"));
    EXPECT_FALSE(city::PrisonManagerDeux::instance->plotToLevelDic.contains("urban_1"));
    EXPECT_EQ(city->currentlySelected_plot_data, city->FindPlot("urban_2"));
}

TEST_F(BuildingFlowTest, TwoDeconstructionsEachEndOnTheirOwnPlot) {
    Place({Record("a", "Farm", "rural_1", 1), Record("b", "Farm", "rural_2", 2)});
    const auto first = city->FindPlot("rural_1");
    const auto second = city->FindPlot("rural_2");
    // Both waits run at the same time, and each task carries its own plot. If they shared one, the
    // second would replace the first and a farm would be left standing.
    city->StartTask(city->ForDecunstructionAnimationDelay(0.5f, first));
    city->StartTask(city->ForDecunstructionAnimationDelay(0.5f, second));
    // These frames have to outlast both 0.5 delays, or the checks would come too early.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(first->isOccupied);
    EXPECT_FALSE(second->isOccupied);
    EXPECT_TRUE(city::FarmManagerDeux::instance->plotToLevelDic.empty());
}

TEST_F(BuildingFlowTest, TheDestructionLastsTheEffectsEmissionOrTheLifeOfOneThatEmitsWithoutEnd) {
    struct Case {
        float duration;
        float lifetime;
        float delay;
    };
    // A positive duration wins even when the lifetime is longer, so 1.2 and 1.5 give 1.2. With a
    // duration of 0 the lifetime of 1.5 is used.
    for (const Case& c : {Case{1.2f, 1.5f, 1.2f}, Case{0.0f, 1.5f, 1.5f}}) {
        auto& burst = screen->AddChild("Burst").AddComponent<engine::ParticleSystem>();
        burst.settings.duration = c.duration;
        burst.settings.lifetime = c.lifetime;
        EXPECT_FLOAT_EQ(city::BuildingManager::DestructionDelay(&burst), c.delay) << c.duration;
    }
    // Without an effect the delay falls back to 1.
    EXPECT_FLOAT_EQ(city::BuildingManager::DestructionDelay(nullptr), 1.0f);
}

TEST_F(BuildingFlowTest, TheModifierScreenFollowsTheBuildingsOwnRules) {
    Place({Record("w", "Wall", "special_1", 1), Record("f", "Farm", "rural_1", 3), Record("a", "Academy", "urban_1", 1),
           Record("p", "Prison", "urban_2", 0, 1, 300, 0)});
    struct Case {
        const char* plot;
        bool upgrade;
        bool deconstruct;
    };
    // The four cases cover each button alone and both together: the wall can only be upgraded, the
    // farm at level 3 and the unfinished prison can only be deconstructed, and the academy allows
    // both.
    for (const Case& c : {Case{"special_1", true, false}, Case{"rural_1", false, true}, Case{"urban_1", true, true},
                          Case{"urban_2", false, true}}) {
        Select(c.plot);
        EXPECT_EQ(upgrade->Interactable(), c.upgrade) << c.plot;
        EXPECT_EQ(deconstruct->Interactable(), c.deconstruct) << c.plot;
    }
    // A first construction stands at level 0, which has no row: its level-1 row names it, and it is not upgraded.
    engine::Label& name = engine::MakeLabel(canvas->Owner(), "");
    engine::Label& level = engine::MakeLabel(canvas->Owner(), "");
    city->modifierScreenBuildingNameText = name;
    city->modifierScreenBuildingLevelText = level;
    engine::Object& panel = canvas->Owner().AddChild("Prison Panel");
    city->buildingIdToSpriteAndSpecificUIElementList.push_back({"Prison", {}, panel});
    // Emptied before the rebuild so that the rows are made anew and pick up the panel just added
    // to the list.
    city->buildingInfoDicRarid.clear();
    city->BuildTable(SmallTable());  // the rows take their panels from the editor list
    // The loop above ended on urban_2, so selecting the academy first makes the prison a fresh
    // selection that fills the new labels.
    Select("urban_1");
    Select("urban_2");
    EXPECT_EQ(name.Text(), "Prison");
    EXPECT_EQ(level.Text(), "Maxed");
    EXPECT_FALSE(panel.ActiveSelf()) << "nothing runs in a building still being built";

    // A city timer of the selected plot ends: the rules hold, not "everything on".
    Select("special_1");
    // A building at work may not be upgraded, so the wall loses the button it had in the cases
    // above.
    city->FindPlot("special_1")->isCurrentlyProductive = true;
    city->SetModifierButtons();
    EXPECT_FALSE(upgrade->Interactable());
    // The flag is cleared before the hook runs, because the hook works out the buttons from the
    // plot's state at that moment.
    city->FindPlot("special_1")->isCurrentlyProductive = false;
    core::TimeManager::hooks().enableSelectedPlotButtons();
    EXPECT_TRUE(upgrade->Interactable());
    // A hook that simply switched both buttons on would fail here, as a wall is never open to
    // deconstruction.
    EXPECT_FALSE(deconstruct->Interactable());
}

TEST_F(BuildingFlowTest, TheHelpLimitIsTheStrongholdsSecondParameterAndNoneWithoutIt) {
    // With no stronghold placed there is no row to read the limit from, and the answer is 0.
    EXPECT_EQ(city->HelpLimit(), 0);
    Place({Record("s", "Stronghold", "special_1", 2)});
    EXPECT_EQ(city->HelpLimit(), 4);  // the second parameter is level + 2
}

}  // namespace
}  // namespace city_test
