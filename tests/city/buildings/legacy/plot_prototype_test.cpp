// The first-generation plot prototype: the building lists made from the packed lists, the description screen
// with its requirement rows and build buttons, placing a building on the selected plot, and the record of what
// stands where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/buildings/legacy/building_description_handling.h"
#include "city/buildings/legacy/building_description_prerequisites_element.h"
#include "city/buildings/legacy/building_plot_data.h"
#include "city/buildings/legacy/building_selection_element.h"
#include "city/buildings/legacy/building_update_pop_up_handling.h"
#include "city/buildings/legacy/buildings_list_data.h"
#include "city/buildings/legacy/builidng_description_achievement_element.h"
#include "city/buildings/legacy/class_references_data.h"
#include "city/buildings/legacy/legacy_paths.h"
#include "city/buildings/legacy/plots_manager.h"
#include "city/buildings/legacy/rural_building_formation_and_handling.h"
#include "city/buildings/legacy/this_plot_element.h"
#include "city/buildings/legacy/urban_building_formation_and_handling.h"
#include "city/resources/resource_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_manager.h"

namespace {

using namespace city::legacy;
using Req = EnumData::ConsumablePrerequisites;
using EnumData::UIScreen;

// Sprites told apart by their size alone.
engine::Sprite Picture(float size) {
    engine::Sprite sprite;
    sprite.size = glm::vec2(size);
    return sprite;
}
// Expectations compare these sizes to learn which picture was put in place: 1 marks a requirement
// as met, 2 as unmet.
const engine::Sprite kMet = Picture(1), kUnmet = Picture(2), kStone = Picture(3), kIcon = Picture(4);

// Leaves the unit's type at its default, which the description treats as consumable. A test that
// wants the other kind sets NonConsumable itself and fills ifNonConsumable.
PrerequisitesUnit Cost(Req resource, float amount) {
    PrerequisitesUnit unit;
    unit.ifConsumable = {resource, kStone, amount};
    return unit;
}

BuildingInfoData Entry(EnumData::Buildings name, EnumData::BuildTimes occurance,
                       std::vector<PrerequisitesUnit> requirements = {}) {
    BuildingInfoData entry;
    entry.name = name;
    entry.occurance = occurance;
    entry.description = "About " + std::string(engine::NameOf(name));
    // Exactly halfway between two whole seconds, so the time shown depends on the rounding rule.
    // The description test expects 90, and the lookup test expects the unrounded 90.5.
    entry.buildTime = 90.5f;
    BuildingUnitLevelData first;
    first.uiImage = kIcon;
    first.instantUpgradeCost = 1500.0f;
    first.prerequisitesNumber.prerequisites = std::move(requirements);
    // The level is copied into the list here, so its fields have to be filled before this line.
    // Each entry has this one level, which the tests reach as index 0.
    entry.BuildingUnitLevelData.push_back(first);
    return entry;
}

// Puts a whole prototype scene under one hidden root, wakes it in one go and hands the tests
// pointers into it. The tests then act as a player would, by clicking plots, entries and buttons,
// or call the components directly and read the widgets and records that result.
class PlotPrototypeTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        Open();
        // Has to come before anything wakes, because the building lists are already filled from
        // these templates when the set-up ends.
        RegisterTemplates();
        // Hidden while it is put together, as a scene is, so that every component wakes with its fields set.
        root = &screen->AddChild("Prototype");
        root->SetActive(false);

        menus = &root->AddComponent<ui::UIManager>();
        // One hidden page for each UIScreen value, added in numeric order, so that a screen's
        // value is also its index in the list. Leaving one out would shift the pages after it.
        for (int i = 0; i < EnumData::kUIScreenCount; ++i) {
            engine::Object& page = root->AddChild("Screen " + std::to_string(i));
            page.SetActive(false);
            menus->uIscreens.emplace_back(page);
        }
        stocks = &root->AddChild("Resources").AddComponent<city::ResourceManager>();
        root->AddChild("References").AddComponent<ClassReferencesData>();
        plots = &root->AddChild("Plots").AddComponent<PlotsManager>();
        popUp = &root->AddChild("Upgrade Screen").AddComponent<BuildingUpdatePopUpHandling>();

        data = &root->AddChild("Plot Data").AddComponent<BuildingPlotData>();
        auto& pool = data->Owner().AddComponent<ui::ObjectPool>();
        engine::Object& placedParent = root->AddChild("Placed");
        for (const char* name : {"Barracks", "Treasury", "Academy", "Farm", "Quarry"}) {
            // The factory copies the pointer held in name, and the string literal behind it lasts
            // for the whole program, so the factory can run long after this loop has ended. The
            // name also has to match a building in the packed lists, since that is how a placed
            // building is asked for.
            pool.Pool.push_back({name,
                                 [name](engine::Object& parent) -> engine::Object& {
                                     engine::Object& building = parent.AddChild(name);
                                     // A click on a standing building goes through this button.
                                     // The test of occupied plots calls its click functions
                                     // directly.
                                     building.AddComponent<ui::Button3DMod0>();
                                     return building;
                                 },
                                 0, engine::Handle<engine::Object>(placedParent)});
        }
        data->buildingPool = pool;
        for (auto [name, kind] :
             {std::pair{"urban_1", EnumData::BuildingType::Urban}, std::pair{"urban_2", EnumData::BuildingType::Urban},
              std::pair{"rural_1", EnumData::BuildingType::Rural},
              std::pair{"special_1", EnumData::BuildingType::Special}}) {
            engine::Object& plot = root->AddChild(name);
            // The number of plots registered so far sets the place, giving x values of 0, 10, 20
            // and 30. Since no two plots coincide, the distance check after a build shows that the
            // building went to the right one.
            plot.SetLocalPosition({static_cast<float>(data->plotElements.size()) * 10.0f, 0, 5});
            auto& element = plot.AddComponent<ThisPlotElement>();
            element.thisBuildingType = kind;
            engine::Object& marker = plot.AddChild("Construction");
            marker.SetActive(false);
            element.constructionGo = marker;
            // Both lists gain one item per plot in the same turn, so an index means the same plot
            // in each.
            data->plotElements.emplace_back(element);
            data->thisPlotGO.emplace_back(plot);
        }

        // The rural list wakes first, so the urban one is the lists' shared instance.
        rural = &MakeList<RuralBuildingFormationAndHandling>("Rural List");
        urban = &MakeList<UrbanBuildingFormationAndHandling>("Urban List");

        engine::Object& description = root->AddChild("Description");
        screenData = &description.AddComponent<BuildingDescriptionHandling>();
        screenData->thisName = engine::MakeLabel(description, "");
        screenData->description = engine::MakeLabel(description, "");
        screenData->originalTime = engine::MakeLabel(description, "");
        screenData->instantBuildCost = engine::MakeLabel(description, "");
        screenData->image = engine::MakeImage(description, {});
        screenData->buildButton = engine::MakeButton(description, "Build");
        screenData->instantBuildButton = engine::MakeButton(description, "Instant");
        // Texts finds the two row holders by these names, so renaming one here means changing the
        // argument there.
        screenData->prerequisitiesElementContent = description.AddChild("Requirements");
        screenData->achievementsElementContent = description.AddChild("Rewards");

        // Wakes every component at once, after all the references between them have been set.
        root->SetActive(true);
        Frame();
    }

    void TearDown() override {
        // One more frame lets destruction that is still pending take place before the faults are
        // counted.
        Frame();
        // The log switch is global and the prototype's set-up leaves it off. Without this line
        // every later test in the same process would run with a silent log.
        engine::SetLogEnabled(true);
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    void RegisterTemplates() {
        engine::Templates& templates = engine.Templates();
        templates.Register(std::string(StringConstants::BUILDINGS_LIST_DATA_PATH),
                           [this](engine::Object& parent) -> engine::Object& {
                               engine::Object& asset = parent.AddChild("Buildings List");
                               // Reads packed through the fixture when the asset is made, not when
                               // the template is registered.
                               asset.AddComponent<BuildingsListData>().buildingDatabase = packed;
                               return asset;
                           });
        templates.Register(std::string(StringConstants::BUILDING_SELECTION_ELEMENT_PATH),
                           [](engine::Object& parent) -> engine::Object& {
                               // A placeholder name. Entries later reads building names from these
                               // rows, so the list renames each one it creates.
                               engine::Object& row = parent.AddChild("Entry");
                               auto& element = row.AddComponent<BuildingSelectionElement>();
                               element.thisName = engine::MakeLabel(row, "");
                               element.description = engine::MakeLabel(row, "");
                               element.image = engine::MakeImage(row, {});
                               return row;
                           });
        templates.Register(std::string(StringConstants::BUILDING_PREREQUISITE_ELEMENT_PATH),
                           [](engine::Object& parent) -> engine::Object& {
                               engine::Object& row = parent.AddChild("Requirement");
                               // The row stays inactive until its labels and images are assigned,
                               // so the element does not wake with empty references. The reward
                               // row below follows the same order.
                               row.SetActive(false);
                               auto& element = row.AddComponent<BuildingDescriptionPrerequisitesElement>();
                               element.valueText = engine::MakeLabel(row, "");
                               element.image = engine::MakeImage(row, {});
                               element.statusImage = engine::MakeImage(row, {});
                               row.SetActive(true);
                               return row;
                           });
        templates.Register(std::string(StringConstants::BUILDING_ACHIEVEMENT_ELEMENT_PATH),
                           [](engine::Object& parent) -> engine::Object& {
                               engine::Object& row = parent.AddChild("Reward");
                               row.SetActive(false);
                               auto& element = row.AddComponent<BuilidngDescriptionAchievementElement>();
                               element.valueText = engine::MakeLabel(row, "");
                               element.image = engine::MakeImage(row, {});
                               row.SetActive(true);
                               return row;
                           });
    }

    // Call this only while root is still inactive: the component is added first and gets its
    // scroll content afterwards, and it needs that content once it wakes. The order of the calls
    // also fixes the order in which the lists wake.
    template <class List>
    List& MakeList(const std::string& name) {
        engine::Object& holder = root->AddChild(name);
        auto& list = holder.AddComponent<List>();
        list.buildingScrollContent = holder.AddChild("Content");
        return list;
    }

    std::vector<std::string> Entries(const BuildingSelectionModel& list) const {
        std::vector<std::string> names;
        for (const auto& entry : list.buildingScrollContent->Children()) {
            // A removed entry can remain among the children until its destruction is carried out,
            // so it is left out here and the result shows what the list still offers.
            if (!entry.PendingDestroy()) names.push_back(entry.Name());
        }
        return names;
    }
    // Serves both holders. Each row is asked which of the two element types it carries, its text
    // is taken from that one, and a row with neither is skipped. The texts come back in child
    // order, which the expectations rely on.
    std::vector<std::string> Texts(const char* content) const {
        std::vector<std::string> texts;
        engine::Object* rows = screenData->Owner().Find(content);
        for (const auto& row : rows->Children()) {
            if (auto* requirement = row.GetComponent<BuildingDescriptionPrerequisitesElement>()) {
                texts.push_back(requirement->valueText->Text());
            } else if (auto* reward = row.GetComponent<BuilidngDescriptionAchievementElement>()) {
                texts.push_back(reward->valueText->Text());
            }
        }
        return texts;
    }
    // What the packed lists hold for the urban entry under test, as a fresh description shows it.
    void Describe(std::vector<PrerequisitesUnit> requirements) {
        // Replaces the requirements in the shared data itself, so they stay in force for the rest
        // of the test. The first index picks the urban list, the second its Barracks entry.
        ClassReferencesData::instance->buildingsListData()
            ->buildingDatabase[0]
            .buildingInfoList[0]
            .BuildingUnitLevelData[0]
            .prerequisitesNumber.prerequisites = std::move(requirements);
        // The index and the name have to point to the same entry. The tests that use this helper
        // select no plot, and the urban list is the one described then.
        screenData->GenerateBuildingDescriptionScreenData(0, "Barracks");
    }

    // Urban: Barracks (any number), Treasury and Academy (once). Rural: Farm (any number), Quarry (once).
    std::vector<BuildingDatabase> packed = [] {
        BuildingDatabase urbanList;
        urbanList.resourceAvailableStatusImage = kMet;
        urbanList.resourceUnAvailableStatusImage = kUnmet;
        urbanList.buildingInfoList = {Entry(EnumData::Buildings::Barracks, EnumData::BuildTimes::Multiple),
                                      Entry(EnumData::Buildings::Treasury, EnumData::BuildTimes::Single),
                                      Entry(EnumData::Buildings::Academy, EnumData::BuildTimes::Single)};
        // Copied for the sake of the two status images; the entries are replaced on the next line.
        BuildingDatabase ruralList = urbanList;
        ruralList.buildingInfoList = {Entry(EnumData::Buildings::Farm, EnumData::BuildTimes::Multiple),
                                      Entry(EnumData::Buildings::Quarry, EnumData::BuildTimes::Single)};
        // The order is fixed: index 0 is the urban list and index 1 the rural one, as Describe and
        // GetIndexInList expect.
        return std::vector<BuildingDatabase>{urbanList, ruralList};
    }();

    // These pointers own nothing. They lead into the tree under screen, are set during SetUp and
    // stay null until then.
    engine::Object* root = nullptr;
    ui::UIManager* menus = nullptr;
    city::ResourceManager* stocks = nullptr;
    PlotsManager* plots = nullptr;
    BuildingUpdatePopUpHandling* popUp = nullptr;
    BuildingPlotData* data = nullptr;
    BuildingSelectionModel* urban = nullptr;
    BuildingSelectionModel* rural = nullptr;
    BuildingDescriptionHandling* screenData = nullptr;
};

// The name has to be one of the four plots made in SetUp, because the result is returned as a
// reference.
ThisPlotElement& Plot(BuildingPlotData& data, const std::string& name) {
    ThisPlotElement* plot = data.GetThisPlotElementByPlotName(name);
    EXPECT_NE(plot, nullptr) << name;
    return *plot;
}

TEST_F(PlotPrototypeTest, TheListsAreMadeFromThePackedListsAndAnEmptyPlotOpensItsOwn) {
    EXPECT_EQ(Entries(*urban), (std::vector<std::string>{"Barracks", "Treasury", "Academy"}));
    EXPECT_EQ(Entries(*rural), (std::vector<std::string>{"Farm", "Quarry"}));
    const auto* farm = rural->buildingScrollContent->Child(0).GetComponent<BuildingSelectionElement>();
    EXPECT_EQ(farm->thisName->Text(), "Farm");
    EXPECT_EQ(farm->description->Text(), "About Farm");
    EXPECT_EQ(farm->image->sprite.size, kIcon.size);
    EXPECT_EQ(BuildingSelectionModel::instance.TryGet(), urban);

    Plot(*data, "rural_1").PlotClick();
    EXPECT_TRUE(menus->IsOpen(UIScreen::RuralBuildingMenu));
    EXPECT_FALSE(menus->IsOpen(UIScreen::UrbanBuildingMenu));
    EXPECT_EQ(plots->currentlySelectedPlot.TryGet(), &Plot(*data, "rural_1"));
    // Closes the menu that the last click opened, so what is open after the next click comes from
    // that click alone.
    menus->OpenGamePlayMenu();
    Plot(*data, "urban_1").PlotClick();
    EXPECT_TRUE(menus->IsOpen(UIScreen::UrbanBuildingMenu));

    // A special plot opens nothing, and nothing is described or built while it is the one selected.
    menus->OpenGamePlayMenu();
    Plot(*data, "special_1").PlotClick();
    for (int i = 0; i < EnumData::kUIScreenCount; ++i) EXPECT_FALSE(menus->IsOpen(static_cast<UIScreen>(i)));
    urban->buildingScrollContent->Child(1).GetComponent<BuildingSelectionElement>()->OnBuildingClick();
    // Set by hand because the click above was turned down and left no name behind. With a valid
    // building in place, it is the kind of the selected plot that stops the build.
    screenData->currentBuildingName = "Treasury";
    screenData->OnBuildButtonClicked();
    EXPECT_FALSE(menus->IsOpen(UIScreen::BuildingDescriptionMenu));
    EXPECT_TRUE(data->buildingPlotDataStructure.empty());
    EXPECT_FALSE(Plot(*data, "special_1").isOccupied);
}

TEST_F(PlotPrototypeTest, TheDescriptionShowsWhatTheFirstLevelAsksAndGives) {
    // A reference into the shared data, so the rewards assigned below are the ones the description
    // reads.
    auto& rewards = ClassReferencesData::instance->buildingsListData()
                        ->buildingDatabase[0]
                        .buildingInfoList[0]
                        .BuildingUnitLevelData[0]
                        .achievementsNumber.achievements;
    AchievementsUnit xp;
    xp.ifConsumable = {EnumData::ConsumableAchievements::XP, kIcon, 25.0f};
    AchievementsUnit gift;
    gift.type = EnumData::TypeOfResources::NonConsumable;
    gift.ifNonConsumable = {EnumData::NConsumableAchievements::AllianceGift, kIcon, 1};
    rewards = {xp, gift};
    PrerequisitesUnit level;
    level.type = EnumData::TypeOfResources::NonConsumable;
    level.ifNonConsumable = {EnumData::NConsumablePrerequisites::StrongHoldLevel, kIcon, 3};
    stocks->stoneValue = 1'000'000;
    // Both kinds of requirement appear, and StrongHoldLevel is asked for once as each. The
    // consumable one stands last, which makes it the one that decides the build button.
    Describe({Cost(Req::Stone, 2'500'000.5f), level, Cost(Req::StrongHoldLevel, 2)});

    EXPECT_TRUE(menus->IsOpen(UIScreen::BuildingDescriptionMenu));
    EXPECT_EQ(screenData->thisName->Text(), "Barracks");
    EXPECT_EQ(screenData->description->Text(), "About Barracks");
    // 90.5 seconds: halves go to the even second.
    EXPECT_EQ(screenData->originalTime->Text(), core::TimeManager::DigitalTimeConverter(90));
    EXPECT_EQ(screenData->instantBuildCost->Text(), "1500");
    // A consumable reads "Require" with its amount, a non-consumable "Atleast" with its level. The
    // fraction survives because a float holds 2500000.5 exactly, and the 2 is written without
    // decimals.
    EXPECT_EQ(Texts("Requirements"), (std::vector<std::string>{"Require 2500000.5 Stone", "Atleast 3 Strong Hold Level",
                                                               "Require 2 Strong Hold Level"}));
    EXPECT_EQ(Texts("Rewards"), (std::vector<std::string>{"Get 25 XP", "Get 1 Alliance Gift"}));
    // No stock holds a Stronghold level, so that requirement is never met.
    const auto* last =
        screenData->prerequisitiesElementContent->Child(2).GetComponent<BuildingDescriptionPrerequisitesElement>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->statusImage->sprite.size, kUnmet.size);
    EXPECT_FALSE(screenData->buildButton->Interactable());
}

TEST_F(PlotPrototypeTest, TheLastConsumableRequirementDecidesTheBuildButtons) {
    stocks->stoneValue = 500;
    stocks->woodValue = 100;
    struct Case {
        std::vector<PrerequisitesUnit> requirements;
        bool clickable;
    };
    // With 500 stone and 100 wood in stock, a cost of 500 stone is just met and 101 wood falls one
    // short. The first two cases ask for the same things in opposite order: ending on wood turns
    // the buttons off, ending on stone turns them on. Gold was given no stock, so even 1 is too
    // much.
    const Case cases[] = {
        {{Cost(Req::Stone, 500), Cost(Req::Wood, 101)}, false},
        {{Cost(Req::Wood, 101), Cost(Req::Stone, 500)}, true},
        {{Cost(Req::Gold, 1)}, false},
    };
    for (const Case& test : cases) {
        Describe(test.requirements);
        EXPECT_EQ(screenData->buildButton->Interactable(), test.clickable);
        EXPECT_EQ(screenData->instantBuildButton->Interactable(), test.clickable);
        screenData->OnCloseClick();
        Frame();
    }
    // Without a consumable requirement the buttons keep what they were.
    PrerequisitesUnit level;
    level.type = EnumData::TypeOfResources::NonConsumable;
    Describe({level});
    // The Gold case ran last and left the buttons off, and that is the state seen here. Reordering
    // the cases above would change this answer.
    EXPECT_FALSE(screenData->buildButton->Interactable());
}

TEST_F(PlotPrototypeTest, ClosingRemovesTheRowsOnceEitherListHoldsMoreThanOne) {
    // Two requirements and no rewards, so one of the two lists is enough to pass the limit.
    Describe({Cost(Req::Stone, 1), Cost(Req::Wood, 1)});
    EXPECT_EQ(screenData->prerequisitiesElementContent->ChildCount(), 2u);
    screenData->OnCloseClick();
    // The rows are gone only after a frame has run, so the count is read after it.
    Frame();
    EXPECT_EQ(screenData->prerequisitiesElementContent->ChildCount(), 0u);
    EXPECT_FALSE(menus->IsOpen(UIScreen::BuildingDescriptionMenu));

    // A single row is kept, as the screen always did.
    Describe({Cost(Req::Stone, 1)});
    screenData->OnCloseClick();
    Frame();
    EXPECT_EQ(screenData->prerequisitiesElementContent->ChildCount(), 1u);
}

TEST_F(PlotPrototypeTest, BuildingPlacesOnTheSelectedPlotAndOnlyTheListThatWokeLastLosesASingleEntry) {
    ThisPlotElement& plot = Plot(*data, "urban_2");
    plot.PlotClick();
    // Child 1 of the urban list is Treasury, and the click passes on both its name and its index.
    // The plot was clicked first because the build goes to whichever plot is selected at that
    // moment.
    urban->buildingScrollContent->Child(1).GetComponent<BuildingSelectionElement>()->OnBuildingClick();
    EXPECT_EQ(screenData->currentBuildingName, "Treasury");
    EXPECT_EQ(screenData->thisBuildingIndex, 1);
    screenData->OnBuildButtonClicked();
    Frame();

    EXPECT_TRUE(plot.isOccupied);
    EXPECT_EQ(plot.buildingName, EnumData::Buildings::Treasury);
    ASSERT_NE(plot.placedBuilding.TryGet(), nullptr);
    EXPECT_EQ(plot.placedBuilding->Name(), "Treasury");
    // Positions are compared with a small tolerance because they are floats. For urban_2 the
    // expected x is 10.
    EXPECT_LT(glm::distance(plot.placedBuilding->WorldPosition(), plot.Owner().WorldPosition()), 1e-4f);
    EXPECT_TRUE(plot.constructionGo->ActiveSelf());
    EXPECT_EQ(plots->nameOfBuildingPlaced, "Treasury");
    ASSERT_EQ(data->buildingPlotDataStructure.size(), 1u);
    EXPECT_EQ(data->buildingPlotDataStructure[0].plotName, "urban_2");
    EXPECT_FALSE(menus->IsOpen(UIScreen::BuildingDescriptionMenu));
    // Treasury can be built once, so its entry leaves the list, and Barracks and Academy keep
    // their order.
    EXPECT_EQ(Entries(*urban), (std::vector<std::string>{"Barracks", "Academy"}));

    // A building of any number stays listed; a once-only one of the rural list stays too, since the urban list
    // woke last. The instant build marks no construction.
    Plot(*data, "urban_1").PlotClick();
    screenData->GenerateBuildingDescriptionScreenData(0, "Barracks");
    screenData->OnInstantBuildClicked();
    Plot(*data, "rural_1").PlotClick();
    // Index 1 means Quarry only because a rural plot is now selected; in the urban list the same
    // index is Treasury.
    screenData->GenerateBuildingDescriptionScreenData(1, "Quarry");
    screenData->OnInstantBuildClicked();
    Frame();
    EXPECT_EQ(Entries(*urban), (std::vector<std::string>{"Barracks", "Academy"}));
    EXPECT_EQ(Entries(*rural), (std::vector<std::string>{"Farm", "Quarry"}));
    EXPECT_TRUE(Plot(*data, "rural_1").isOccupied);
    EXPECT_FALSE(Plot(*data, "rural_1").constructionGo->ActiveSelf());

    // An occupied plot keeps its building.
    plot.PlaceBuilding(EnumData::Buildings::Academy);
    EXPECT_EQ(plot.buildingName, EnumData::Buildings::Treasury);
}

TEST_F(PlotPrototypeTest, AnOccupiedPlotOpensItsBuildingAndTheBarracksNothing) {
    ThisPlotElement& treasury = Plot(*data, "urban_1");
    treasury.PlaceBuilding(EnumData::Buildings::Treasury);
    // Clicks the building that stands on the plot, not the plot itself. The pop-up is then told
    // both the plot's name and its _id.
    treasury.placedBuilding->GetComponent<ui::Button3DMod0>()->onClickFunctions.Invoke();
    EXPECT_TRUE(menus->IsOpen(UIScreen::BuildingUpgradeScreen));
    EXPECT_EQ(popUp->currentHoldingPlotID, "urban_1");
    EXPECT_EQ(popUp->currentHoldingID, treasury._id);

    menus->OpenGamePlayMenu();
    // Cleared because the Treasury click filled it in. If it is still empty at the end, the
    // Barracks click wrote nothing.
    popUp->currentHoldingPlotID.clear();
    ThisPlotElement& barracks = Plot(*data, "urban_2");
    barracks.PlaceBuilding(EnumData::Buildings::Barracks);
    barracks.PlotClick();
    EXPECT_FALSE(menus->IsOpen(UIScreen::BuildingUpgradeScreen));
    EXPECT_TRUE(popUp->currentHoldingPlotID.empty());
}

TEST_F(PlotPrototypeTest, TheRecordPlacesPairsAndForgetsAPlotHeldTwiceInARow) {
    // The two lists are paired by position. The second pair has no plot name and is skipped, which
    // leaves three records. The fourth is recorded although Nonsense is no known building, but
    // nothing is placed for it and urban_2 stays free.
    data->UpdateBuildings({"urban_1", "", "rural_1", "urban_2"}, {"Barracks", "Farm", "Farm", "Nonsense"});
    EXPECT_EQ(data->buildingPlotDataStructure.size(), 3u);
    EXPECT_TRUE(Plot(*data, "urban_1").isOccupied);
    EXPECT_TRUE(Plot(*data, "rural_1").isOccupied);
    EXPECT_FALSE(Plot(*data, "urban_2").isOccupied);
    EXPECT_EQ(data->SearchBuildingName("rural_1"), "Farm");
    EXPECT_EQ(data->SearchBuildingName("urban_3"), std::nullopt);
    // A recorded plot without an id gives an empty string, while a plot with no record gives no
    // value, so the two can be told apart.
    EXPECT_EQ(plots->Get_IDByPlotID("urban_1"), "");
    EXPECT_EQ(plots->Get_IDByPlotID("urban_3"), std::nullopt);
    EXPECT_EQ(data->GetPlotObjectByPlotID("rural_1"), &Plot(*data, "rural_1").Owner());

    // Puts a second urban_1 record directly behind the first. The records then run urban_1,
    // urban_1, rural_1, urban_2, and one deletion takes out both neighbours, leaving two.
    data->buildingPlotDataStructure.insert(data->buildingPlotDataStructure.begin() + 1, {"Barracks", "urban_1", ""});
    data->DeleteBuildingByPlotID("urban_1");
    Frame();
    ASSERT_EQ(data->buildingPlotDataStructure.size(), 2u);
    EXPECT_EQ(data->buildingPlotDataStructure[0].plotName, "rural_1");
    // The latest building is the last record in the list, which the deletion did not touch.
    EXPECT_EQ(data->GetLatestPlacedBuildingInfo()->buildingName, "Nonsense");
    EXPECT_EQ(Plot(*data, "urban_1").placedBuilding.TryGet(), nullptr);
    // Deletion removes the records and the building object but does not reset this flag.
    EXPECT_TRUE(Plot(*data, "urban_1").isOccupied);
}

TEST_F(PlotPrototypeTest, TheLookupsSearchUrbanThenRuralAndAnswerForAnUnknownName) {
    ClassReferencesData& references = *ClassReferencesData::instance;
    EXPECT_EQ(references.GetIfBuildingMultipleByName("Quarry"), EnumData::BuildTimes::Single);
    // An unknown name gets a fixed answer from each lookup instead of an error: Multiple here, -1
    // for the build time and an empty sprite for the image.
    EXPECT_EQ(references.GetIfBuildingMultipleByName("Watchtower"), EnumData::BuildTimes::Multiple);
    EXPECT_FLOAT_EQ(references.GetBuildTimeByBuildingName("Farm"), 90.5f);
    EXPECT_FLOAT_EQ(references.GetBuildTimeByBuildingName("Watchtower"), -1.0f);
    EXPECT_FALSE(references.GetBuildingImageByBuildingName("Watchtower"));
    EXPECT_EQ(BuildingSelectionModel::GetIndexInList("Quarry", 1), 1);
    // An unknown name gives 0, which is also the index of the first entry, so the caller has to
    // know that the name is in the list.
    EXPECT_EQ(BuildingSelectionModel::GetIndexInList("Watchtower", 1), 0);
}

TEST_F(PlotPrototypeTest, ItsReferencesSilenceTheWholeLog) {
    // Nothing in this test turned the log off; the fixture's set-up alone did.
    EXPECT_FALSE(engine::LogEnabled());
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Sent while the log is off, so it never reaches the sink, although the sink is already in
    // place.
    engine::LogError("written nowhere");
    engine::SetLogEnabled(true);
    engine::LogError("written");
    // The sink refers to the local lines vector, so it is taken out before that goes out of scope.
    // Anything logged during TearDown would otherwise write to a vector that no longer exists.
    engine::SetLogSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"written"});
}

}  // namespace
