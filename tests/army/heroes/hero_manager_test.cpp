// The player's hero: what a fetched record does to the hero objects and the status picture, the XP bar's rows,
// browsing, and where a level push lands.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "army/captives/captive_heroes.h"
#include "army/heroes/hero_captive_hooks.h"
#include "army/heroes/hero_manager.h"
#include "art/icons/icons.h"
#include "city/resources/resource_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/navigation/ui_node.h"

namespace {

using army::CharachterData::CurrentHeroData;

// Three kinds of three levels; thresholds 0, 100, 300.
army::HeroStatsData Table() {
    // The table is made so that each reading points to one row. Ids run h1 to h3, and the health
    // of a row is 1000 times its hero's place plus the level, so 3002 can only be the third hero
    // at level 2.
    army::HeroStatsData table;
    const char* keys[] = {"hero_aldric", "hero_brenna", "hero_corwin"};
    for (int kind = 0; kind < 3; ++kind) {
        army::HeroStatsUnitData row;
        row._id = "h" + std::to_string(kind + 1);
        row.stats_key = keys[kind];
        // Dropping the five characters of "hero_" leaves the bare name, such as "aldric".
        row.hero_name = std::string(keys[kind]).substr(5);
        for (int level = 1; level <= 3; ++level) {
            army::HeroLevelSpecific entry;
            entry.level = level;
            entry.xp_required = level == 1 ? 0 : (level == 2 ? 100 : 300);
            entry.health_power = 1000 * (kind + 1) + level;
            row.level_specifics.push_back(entry);
        }
        table.data.push_back(row);
    }
    return table;
}

// The fixture places three hero figures, a ResourceManager for the XP and a HeroManager in one
// world, with the shared stats table filled first. Tests hand in a record with Fetch and then
// compare two handles: selectedHero, the hero the player owns, and currentHero, the one being
// browsed.
class HeroManagerTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        // The shared table must be full before the first frame, since the manager matches its
        // heroes to these rows when it builds its list.
        army::HeroStatsData::Shared() = Table();
        Open();
        engine::Object& home = screen->AddChild("Heroes");
        resources = &home.AddComponent<city::ResourceManager>();
        heroes = &home.AddComponent<army::HeroManager>();
        for (const char* key : {"hero_aldric", "hero_brenna", "hero_corwin"}) {
            engine::Object& figure = screen->AddChild(key);
            auto& hero = figure.AddComponent<army::Hero>();
            // Each figure begins with its stats key as id. Building the list swaps that for the
            // row's id, so "hero_brenna" becomes "h2".
            hero.id = key;
            heroes->sceneHeroes.emplace_back(hero);
        }
        heroes->imageHeroRip = screen->AddChild("RIP");
        heroes->currentHeroStatusImage = engine::MakeImage(*screen, {}, glm::vec4(1.0f), "Status");
        heroes->heroAvailable = "check-mark";
        heroes->capturedHero = "cage";
        heroes->executedHero = "death-skull";
        heroes->newHeroDescriptionData.heroHealthText = engine::MakeLabel(*screen, "");
        // This frame lets the manager fill heros from sceneHeroes; until then Slot() has nothing
        // to index.
        Frame();
        // A fatal failure in SetUp keeps the test body from running, so the bodies may index slots
        // 0 to 2 without checking.
        ASSERT_EQ(heroes->heros.size(), 3u);
    }

    // The record of "gethero" for a hero of this kind at a level and state.
    void Fetch(const std::string& key, int level, int state) {
        // Each call makes a new record, so a level or state changed by an earlier step does not
        // carry over.
        auto record = std::make_shared<CurrentHeroData>();
        record->success = true;
        record->data.level = level;
        record->data.state = state;
        record->data.herostatdata.stats_key = key;
        heroes->setCurrentHero(record);
    }
    // The index is not checked. Slots follow the order of creation: 0 is aldric, 1 brenna, 2
    // corwin.
    army::Hero& Slot(int index) { return *heroes->heros[static_cast<std::size_t>(index)]; }
    bool StatusIs(std::string_view icon) const {
        // Pictures are compared by their place in the icon sheet, because the sprite is what the
        // manager changes. This tells icons apart only while each has its own area.
        return heroes->currentHeroStatusImage->sprite.uv == art::Icons::Shared().Get(icon).uv;
    }

    city::ResourceManager* resources = nullptr;
    army::HeroManager* heroes = nullptr;
};

TEST_F(HeroManagerTest, AKeyThatMatchesNoHeroShowsTheGraveAndLetsEveryHeroBeChosen) {
    // The record says state 1, which for a matching key means available. With no match the state
    // does not count and the skull is shown.
    Fetch("hero_nobody", 1, 1);
    EXPECT_EQ(heroes->selectedHero.TryGet(), nullptr);
    EXPECT_TRUE(heroes->imageHeroRip->ActiveSelf());
    EXPECT_TRUE(StatusIs("death-skull"));
    // The player has no hero, yet browsing still needs a place to stand, so currentHero falls back
    // to the first slot.
    EXPECT_EQ(heroes->currentHero.TryGet(), &Slot(0));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Slot(i).canBeUse);
    // The hero objects took their rows' ids when the list was built.
    EXPECT_EQ(Slot(1).id, "h2");
    // A state given while there is no hero leaves the grave in view.
    army::HeroManager::setSelectedHeroState(std::any(1));
    EXPECT_TRUE(heroes->imageHeroRip->ActiveSelf());
}

TEST_F(HeroManagerTest, EachStateSetsTheStatusPictureAndWhatTheHeroMayDo) {
    struct Case {
        int state;
        const char* icon;  // after the state, starting from the captured picture
        bool available;
    };
    const Case cases[] = {{1, "check-mark", true},
                          {2, "cage", false},
                          {4, "cage", false},
                          {3, "death-skull", false},
                          {5, "death-skull", false}};
    for (const Case& c : cases) {
        // Every case begins at the skull with the grave in view, so a check-mark, a cage or a
        // hidden grave can only come from the fetch that follows.
        Fetch("hero_nobody", 1, 1);  // the executed picture
        Fetch("hero_brenna", 2, c.state);
        // The trace adds the state to a failure message, since all five cases share the same
        // checks.
        SCOPED_TRACE(c.state);
        EXPECT_EQ(heroes->selectedHero.TryGet(), &Slot(1));
        EXPECT_TRUE(StatusIs(c.icon));
        // Only state 1 leaves the hero available; the two cage states and the two skull states all
        // block it.
        EXPECT_EQ(Slot(1).isAvailable, c.available);
        EXPECT_FALSE(heroes->imageHeroRip->ActiveSelf());
        EXPECT_EQ(heroes->currentHero.TryGet(), &Slot(1));
    }
}

TEST_F(HeroManagerTest, TheXpBarRunsBetweenTheRowsOfTheLevelAndTheNext) {
    struct Case {
        int level;
        std::int64_t xp;
        double bar;
    };
    // The bar is the XP above the lower row divided by the gap between the rows. Level 2 with 200
    // gives (200 - 100) / (300 - 100) = 0.5, and level 3 with 400 gives (400 - 100) / 200 = 1.5.
    // Level 2 with 50 would be -0.25 and is reported as 0.
    const Case cases[] = {
        {1, 50, 0.5},   // rows 0 and 1: 0..100
        {2, 200, 0.5},  // rows 1 and 2: 100..300
        {3, 400, 1.5},  // the top level uses the last two rows, uncapped
        {4, 400, 0.0},  // above the table
        {2, 50, 0.0},   // below the level's own threshold
        {0, 50, 0.0},   // no row before level 1
    };
    for (const Case& c : cases) {
        // The two inputs come from different places: the level from the hero's record, the XP from
        // the ResourceManager. Both must be set before the calculation.
        Fetch("hero_aldric", c.level, 1);
        resources->xpValue = c.xp;
        EXPECT_DOUBLE_EQ(army::HeroManager::calculateLevelProgressByXP(&Slot(0)), c.bar) << c.level << " " << c.xp;
    }
    // No hero is a valid argument and gives an empty bar.
    EXPECT_DOUBLE_EQ(army::HeroManager::calculateLevelProgressByXP(nullptr), 0.0);
}

TEST_F(HeroManagerTest, BrowsingShowsTheNextLevelOfEachHeroAndStopsAtTheEnds) {
    Fetch("hero_aldric", 1, 1);
    // Level 1 uses row index 1, which is the level 2 row: 1000 + 2. The limit of 2 keeps a top
    // level hero on the last row.
    EXPECT_EQ(heroes->newHeroDescriptionData.heroHealthText->Text(), "1002");  // row min(2, 1)
    // At the first hero, going back leaves the view where it is and does not wrap to the last.
    heroes->onPreviousItem();
    EXPECT_EQ(heroes->currentHero.TryGet(), &Slot(0));
    heroes->onNextItem();
    heroes->onNextItem();
    EXPECT_EQ(heroes->currentHero.TryGet(), &Slot(2));
    EXPECT_TRUE(Slot(2).Owner().ActiveSelf());
    // Browsing swaps the figures: the hero moved to is active and the one left behind is not.
    EXPECT_FALSE(Slot(0).Owner().ActiveSelf());
    // The row index still comes from the player's own hero at level 1, so corwin is shown at level
    // 2 as well.
    EXPECT_EQ(heroes->newHeroDescriptionData.heroHealthText->Text(), "3002");
    heroes->onNextItem();
    EXPECT_EQ(heroes->currentHero.TryGet(), &Slot(2));

    Fetch("hero_nobody", 1, 1);  // no hero: row 0
    // The fetch put the view back on slot 0, so one step reaches brenna, and row 0 of hers is 2000
    // + 1.
    heroes->onNextItem();
    EXPECT_EQ(heroes->newHeroDescriptionData.heroHealthText->Text(), "2001");
}

TEST_F(HeroManagerTest, ALevelPushRaisesThePlayersHeroEvenWhileAnotherIsBrowsed) {
    // SetUp makes only the health label of the browsed hero. This one belongs to the description
    // of the player's own hero, which is what a level push must refresh.
    heroes->currentHeroDescriptionData.heroLevelText = engine::MakeLabel(*screen, "");
    heroes->ApplyLevelUpdate(R"({"message":"up","data":{"level":3}})");  // no record yet: nothing to change
    Fetch("hero_aldric", 1, 1);
    EXPECT_EQ(heroes->currentHeroDescriptionData.heroLevelText->Text(), "1");
    // Moving the view to brenna separates the browsed hero from the owned one, so a push applied
    // to the wrong one would show below.
    heroes->onNextItem();
    ASSERT_EQ(heroes->currentHero.TryGet(), &Slot(1));
    heroes->ApplyLevelUpdate(R"({"message":"up","data":{"level":3}})");
    EXPECT_EQ(Slot(0).currentData->data.level, 3);
    EXPECT_EQ(heroes->currentHeroDescriptionData.heroLevelText->Text(), "3") << "the hero's screen shows it";
    // Text that does not parse must leave the level as it was.
    heroes->ApplyLevelUpdate("not json");
    EXPECT_EQ(Slot(0).currentData->data.level, 3);
}

TEST_F(HeroManagerTest, TheCaptivesFindThePlayersHeroAndItsKindsThroughTheirHooks) {
    engine::Object& selection = screen->AddChild("Selection");
    engine::Object& hero = screen->AddChild("Hero Screen");
    // The node stands for the step back from the selection: using it shows the hero screen and
    // hides the selection.
    auto& close = hero.AddComponent<ui::UINode>();
    close.objects2Enable = {engine::Handle<engine::Object>(hero)};
    close.objects2Disable = {engine::Handle<engine::Object>(selection)};
    heroes->closeHeroSelectionScreen = close;
    // The hero screen starts hidden, so its becoming active proves that the node was used.
    hero.SetActive(false);
    // The hooks are shared beyond this test. This is a copy, while the reference taken after the
    // install sees whatever is stored there at the time.
    const army::CaptiveHeroes::Hooks before = army::CaptiveHeroes::hooks();
    army::InstallCaptiveHeroHooks(engine::Handle<engine::Object>(selection));
    const army::CaptiveHeroes::Hooks& hooks = army::CaptiveHeroes::hooks();

    // Names and keys are looked up in the stats table, so these work before any hero has been
    // fetched.
    EXPECT_EQ(hooks.heroNameByStatId("h2"), "brenna");
    EXPECT_EQ(hooks.heroNameByKey("hero_corwin"), "corwin");
    EXPECT_EQ(hooks.heroKeyByStatId("h1"), "hero_aldric");
    // An unknown or empty id yields no value at all, which a caller can tell apart from a hero
    // with an empty name.
    EXPECT_EQ(hooks.heroNameByStatId("h9"), std::nullopt);
    EXPECT_EQ(hooks.heroKeyByStatId(""), std::nullopt);

    Fetch("hero_brenna", 1, 1);
    EXPECT_TRUE(hooks.heroSelected());
    hooks.clearSelectedHero();
    EXPECT_FALSE(hooks.heroSelected());

    // A captive push closes the selection screen when it is shown, and changes nothing when it is not.
    selection.SetActive(false);
    // With the selection hidden the node must not run, or a push would open the hero screen over
    // whatever the player is looking at.
    hooks.closeHeroSelectionScreen();
    EXPECT_FALSE(hero.ActiveSelf());
    selection.SetActive(true);
    hooks.closeHeroSelectionScreen();
    EXPECT_TRUE(hero.ActiveSelf());
    EXPECT_FALSE(selection.ActiveSelf());

    // Hooks left by a scene that is gone find no hero and do nothing.
    screen->GetWorld().Destroy(heroes->Owner());
    // The hooks are tried only after a frame, when the manager is really gone.
    Frame();
    EXPECT_FALSE(hooks.heroSelected());
    EXPECT_EQ(hooks.heroNameByStatId("h2"), std::nullopt);
    // There is no result to compare here: the call has to return without touching the destroyed
    // manager.
    hooks.GetCurrentHero();
    // The saved hooks go back so that later tests do not call into this test's scene. The checks
    // after the install do not end the test when they fail, so this line is still reached.
    army::CaptiveHeroes::hooks() = before;
}

}  // namespace
