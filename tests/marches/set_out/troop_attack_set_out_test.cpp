// The set-out screen on a small army: its rows, the automatic fill and the march size, the rally's start time,
// the refusals, and what goes (or doesn't) once the player sets out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "army/support/army_fixture.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_records.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "marches/march_timers/march_enums.h"
#include "marches/set_out/set_out_screen_layout.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/popup_service_layout.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/map_operation_hooks.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace {

using marches::SetOutTarget;
using world::ActionType;
using world::KingdomObjectType;

// Puts a real set-out screen into the army fixture's scene and cuts it off where it sends:
// `sendMarch` only files the request in `sent`. A test drives the screen with `Open`, `Choose` and
// `SetOutTroops`, then reads the widgets, the popups and `sent`. A filed request starts no march,
// so a test that needs the reply installs its own `sendMarch`.
class SetOutTest : public army_test::ArmyTest {
protected:
    void SetUp() override {
        ArmyTest::SetUp();
        // The row hooks are static and outlive a single test, so they are emptied before this
        // fixture installs its own.
        army::TroopPanelReferenceHolder::hooks() = {};
        engine::Object& kept = engine.GetWorld().KeptScene().CreateRoot("[Persistent]");
        auto& singleton = kept.AddComponent<core::MakeSingleton>();
        popups = &ui::BuildPopupService(kept);
        singleton.popUpAndProgressScreenManager = popups;

        engine::Object& home = screen->AddChild("Marches");
        info = &home.AddComponent<world::KingdomInfo>();
        shield = &home.AddComponent<world::PeaceShieldManager>();
        heroes = &home.AddComponent<army::HeroManager>();
        setOut = &home.AddComponent<marches::TroopAttackSetOut>();
        marches::BuildSetOutScreen(*screen, *setOut);
        setOut->sendMarch = [this](const marches::SetOutSend& send) { sent.push_back(send); };
        // Rows report to the screen through these static hooks: here for the running total, on the
        // next line after a changed row. Both lambdas capture the fixture, so they must not
        // outlive it.
        army::TroopPanelReferenceHolder::hooks().attackUpdateCumulativeVal = [this] { setOut->UpdateCumulativeVal(); };
        army::TroopPanelReferenceHolder::hooks().afterSliderValue = [this] { setOut->AfterRowChange(); };
        stronghold = city::StrongholdManagerDeux::instance.TryGet();
        ASSERT_NE(stronghold, nullptr);
        // 1000 is more than the armies of the tests that leave it alone (700 at the most), so only
        // tests that set their own size run into the limit.
        stronghold->currentMarchSize = 1000;
        Frame();
    }
    void TearDown() override {
        // Cleared before the base class takes the scene down, because the lambdas reach `setOut`,
        // which lives in that scene.
        army::TroopPanelReferenceHolder::hooks() = {};
        ArmyTest::TearDown();
    }

    // The set-out screen opened on a target with the trained troops the server answered.
    void Open(KingdomObjectType target, ActionType action,
              const std::vector<std::pair<std::string, std::int64_t>>& army) {
        // Target and action go in first: the call to `OpenTroops` names neither, so the screen has
        // to learn them from `KingdomInfo`.
        info->currentAttackTarget = target;
        info->actionType = action;
        info->recentEnemyUserID = "u_rival";
        setOut->OpenTroops({.setOut = true, .setOutLabel = "Attack", .rally = true, .joinRally = true});
        army::AllTrainedTroopsData answer;
        answer.success = true;
        for (const auto& [kind, count] : army) {
            army::TrainedTroopsData entry;
            entry._id = "tt_" + kind;
            entry.troop_statistics_id = kind;
            entry.total_trained_troops_count = count;
            answer.data.push_back(entry);
        }
        setOut->OnResponsereceivedInattackScreen(answer);
        Frame();
    }
    // `at` throws when a row is missing instead of reading past the end. A new answer replaces the
    // rows, so don't keep this reference across a second `Open`.
    army::TroopPanelReferenceHolder& Row(std::size_t index) { return *setOut->attackObjects.at(index); }
    // Goes in as text through the row's own edit handler, so the screen follows the change as it
    // would for a player's typing.
    void Choose(std::size_t index, std::int64_t count) { Row(index).OnTextEditEnd(std::to_string(count)); }
    bool SetOutEnabled() { return setOut->setOutTroopsButton->Interactable(); }
    bool LineShown(const engine::Handle<engine::Toggle>& toggle) { return toggle->Owner().Parent()->ActiveSelf(); }
    // A free hero with its record and key.
    army::Hero& GiveHero(bool available) {
        engine::Object& figure = screen->AddChild("Hero");
        auto& hero = figure.AddComponent<army::Hero>();
        hero.currentData = std::make_shared<army::CharachterData::CurrentHeroData>();
        hero.currentData->data._id = "uh_1";
        hero.currentData->data.herostatdata.stats_key = "hero_aldric";
        hero.isAvailable = available;
        heroes->selectedHero = hero;
        return hero;
    }

    ui::PopUpAndProgressScreenManager* popups = nullptr;
    world::KingdomInfo* info = nullptr;
    world::PeaceShieldManager* shield = nullptr;
    army::HeroManager* heroes = nullptr;
    marches::TroopAttackSetOut* setOut = nullptr;
    city::StrongholdManagerDeux* stronghold = nullptr;
    // Kept in order of sending and not emptied by `Open`, so the counts add up through a test that
    // opens the screen several times.
    std::vector<marches::SetOutSend> sent;
};

TEST_F(SetOutTest, EachTrainedKindGetsARowButTrapsAndEmptyKindsDoNot) {
    // Five kinds come in and two rows come out: the count of 0, the traps and `ghost_kind` are
    // left out, although the latter two have troops. The rest keep the answer's order, so the
    // peasant cavalry, last in the list, is row 1.
    Open(KingdomObjectType::UserCastle, ActionType::CastleAttack,
         {{"infantry_peasants", 400},
          {"infantry_commoners", 0},
          {"traps_peasants", 50},
          {"ghost_kind", 9},
          {"calvary_peasants", 300}});
    ASSERT_EQ(setOut->attackObjects.size(), 2u);
    EXPECT_EQ(Row(0).troopDataUnit->troopID, "infantry_peasants");
    EXPECT_EQ(Row(1).troopDataUnit->trainedTroopsID, "tt_calvary_peasants");
    EXPECT_EQ(setOut->percentSelected->Text(), "0%");
    EXPECT_EQ(setOut->totalAttackTimeText->Text(), "00:00");

    Choose(0, 175);  // 175 of 700
    EXPECT_EQ(setOut->totalTroopsSelected(), 175);
    EXPECT_EQ(setOut->percentSelected->Text(), "25%");
    EXPECT_FLOAT_EQ(setOut->troopCumulativeSlider->Value(), 0.25f);

    Open(KingdomObjectType::UserCastle, ActionType::CastleAttack, {{"calvary_commoners", 10}});
    ASSERT_EQ(setOut->attackObjects.size(), 1u) << "a new answer replaces the rows";
    EXPECT_EQ(setOut->percentSelected->Text(), "0%");
}

TEST_F(SetOutTest, SelectAllFillsFromTheStrongestAndAnyRowChangeGivesItUp) {
    stronghold->currentMarchSize = 500;
    Open(KingdomObjectType::UserCastle, ActionType::CastleAttack,
         {{"infantry_peasants", 400}, {"calvary_peasants", 300}, {"calvary_commoners", 100}});
    // Strength decides, not row order: 100 commoner cavalry leave 400 of the 500, 300 peasant
    // cavalry leave 100, and the infantry fills that with 100 of its 400.
    setOut->selectAllToggler->SetIsOn(true);
    EXPECT_EQ(Row(0).mTroopCountSelected, 100);
    EXPECT_EQ(Row(1).mTroopCountSelected, 300);
    EXPECT_EQ(Row(2).mTroopCountSelected, 100);
    EXPECT_EQ(Row(2).troopCountSelected->Text(), "100");
    // The fill writes the same rows whose change gives it up. It has to tell its own writes from
    // the player's, or it would switch itself off at once.
    EXPECT_TRUE(setOut->selectAllToogleSelected);
    EXPECT_TRUE(setOut->selectAllToggler->IsOn());
    EXPECT_TRUE(SetOutEnabled());

    setOut->selectAllToggler->SetIsOn(false);  // by hand: the choice stays
    EXPECT_FALSE(setOut->selectAllToogleSelected);
    EXPECT_EQ(setOut->totalTroopsSelected(), 500);

    setOut->selectAllToggler->SetIsOn(true);
    Choose(0, 90);
    EXPECT_FALSE(setOut->selectAllToggler->IsOn()) << "a row change gives the fill up";
    EXPECT_FALSE(setOut->selectAllToogleSelected);

    stronghold->currentMarchSize = 5000;
    setOut->selectAllToggler->SetIsOn(true);
    EXPECT_EQ(setOut->totalTroopsSelected(), 800) << "an army smaller than the march goes whole";
}

TEST_F(SetOutTest, TheMarchSizeHoldsTheButtonAndTheHeroWidensIt) {
    stronghold->currentMarchSize = 100;
    // The hero's lesson doubles the march.
    setOut->effects.modified = [](EnumData::VIPLevelBenefits, const marches::SetOutEffects::Lessons& lessons,
                                  double value, bool increase) {
        // Only a query for this one lesson alone is doubled; other queries, and those with several
        // lessons, get their value back unchanged. So 100 becomes 200 just where the screen asks
        // for the hero's part.
        const bool hero = lessons.size() == 1 && lessons.front() == EnumData::ResearchLesson::HERO_MARCH_SIZE_INCREASE;
        return hero && increase ? 2.0 * value : value;
    };
    Open(KingdomObjectType::UserCastle, ActionType::CastleAttack, {{"infantry_peasants", 400}});
    // 150 is over the plain limit of 100 but within the 200 the hero gives, so the toggle alone
    // decides the button in the next steps.
    Choose(0, 150);
    EXPECT_FALSE(SetOutEnabled());
    setOut->heroToggler->SetIsOn(true);
    EXPECT_EQ(setOut->extendedMarchSizebyHero, 200);
    EXPECT_TRUE(SetOutEnabled());
    Choose(0, 201);
    EXPECT_FALSE(SetOutEnabled());
    setOut->heroToggler->SetIsOn(false);
    EXPECT_EQ(setOut->extendedMarchSizebyHero, 0);
    // Exactly the limit is allowed: the button goes off above it, not at it.
    Choose(0, 100);
    EXPECT_TRUE(SetOutEnabled());
}

// `KingdomInfo` can still hold the rally action from a castle when the player moves on to another
// kind of target. The screen has to let the target overrule that action, or it would hide the
// travel time and treat a monster as a rally.
TEST_F(SetOutTest, AMonsterTileOrEncampmentAfterARallyBehavesAsAnAttack) {
    Open(KingdomObjectType::UserCastle, ActionType::CastleRally, {{"infantry_peasants", 10}});
    EXPECT_FALSE(setOut->totalAttackTimeCell->ActiveSelf()) << "a rally starts when it is ready, not by distance";
    EXPECT_TRUE(LineShown(setOut->heroToggler));
    Choose(0, 5);
    EXPECT_FALSE(setOut->rallyOnOtherButton->Interactable()) << "no hall of war level: no room in a rally";

    for (const KingdomObjectType kind :
         {KingdomObjectType::Monsters, KingdomObjectType::ResourceTile, KingdomObjectType::Encampment}) {
        Open(kind, ActionType::CastleRally, {{"infantry_peasants", 10}});
        EXPECT_TRUE(setOut->totalAttackTimeCell->ActiveSelf()) << static_cast<int>(kind);
        EXPECT_TRUE(LineShown(setOut->heroToggler)) << static_cast<int>(kind);
        EXPECT_EQ(setOut->CurrentTarget(), marches::TargetOf(kind, ActionType::CastleAttack));
    }
    Open(KingdomObjectType::UserCastle, ActionType::JoinRally, {{"infantry_peasants", 10}});
    EXPECT_FALSE(LineShown(setOut->heroToggler)) << "joining takes no hero";
}

TEST_F(SetOutTest, TheRallyTimeIsHeldBetweenFiveMinutesAndEightHours) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // 300 is five minutes and 28800 eight hours, in seconds. One value lies below, one above, one
    // on the lower edge and one between; the last two must come back untouched.
    const Case cases[] = {{"100", "300"}, {"40000", "28800"}, {"300", "300"}, {"1200", "1200"}};
    for (const Case& c : cases) {
        setOut->rallyStartTimeField->SetText(c.typed);
        setOut->RallyTimeImputField(c.typed);
        EXPECT_EQ(setOut->rallyStartTimeField->Text(), c.kept) << c.typed;
    }
}

TEST_F(SetOutTest, TheFirstRallyPressAsksForTheTimeAndTheSecondSendsItHeld) {
    Place({Record("ub_b", "Barracks", "urban_1", 1), Record("ub_w", "Wall", "special_1", 1),
           Record("ub_h", "HallOfWar", "urban_2", 1)});
    info->recentEnemyUserName = "rival";
    Open(KingdomObjectType::UserCastle, ActionType::CastleRally, {{"infantry_peasants", 10}});
    EXPECT_FALSE(setOut->inputRallyTimePanel->ActiveSelf());
    // This press comes before any troops are chosen and still only opens the panel: the question
    // for the time comes ahead of the check for troops.
    setOut->SetOutTroops();
    EXPECT_TRUE(setOut->inputRallyTimePanel->ActiveSelf());
    EXPECT_EQ(setOut->minRallyStartTimeText->Text(), "300 sec");
    EXPECT_TRUE(sent.empty());

    // The test sets only the text and doesn't call `RallyTimeImputField`. The request still has to
    // carry 300 and not 100, so the limits must hold on the way out too.
    setOut->rallyStartTimeField->SetText("100");
    setOut->SetOutTroops();
    EXPECT_EQ(popups->infoPopUpText->Text(), "Troops unavailable");
    Choose(0, 4);
    setOut->SetOutTroops();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, SetOutTarget::CastleRally);
    EXPECT_EQ(sent[0].rally_start_time, 300);
    EXPECT_EQ(sent[0].other_username, "rival");

    Open(KingdomObjectType::UserCastle, ActionType::CastleRally, {{"infantry_peasants", 10}});
    EXPECT_FALSE(setOut->inputRallyTimePanel->ActiveSelf()) << "every opening asks again";
}

TEST_F(SetOutTest, NothingChosenSaysSoAndSendsNothing) {
    struct Case {
        KingdomObjectType target;
        std::int64_t chosen;
        const char* message;
    };
    // The messages are compared to the letter, so the castle's capital U counts. As no two are
    // alike, a text left in the popup by the case before can't satisfy the next one. A resource
    // tile refuses even a single troop, hence the 1.
    const Case cases[] = {{KingdomObjectType::UserCastle, 0, "Troops Unavailable"},
                          {KingdomObjectType::Monsters, 0, "Troops unavailable"},
                          {KingdomObjectType::ResourceTile, 1, "Select more then 1 troop."}};
    for (const Case& c : cases) {
        Open(c.target, ActionType::CastleAttack, {{"infantry_peasants", 10}});
        Choose(0, c.chosen);
        setOut->SetOutTroops();
        EXPECT_EQ(popups->infoPopUpText->Text(), c.message);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(SetOutTest, TheOwnShieldIsWarnedOfAndCancelSendsNothing) {
    Open(KingdomObjectType::UserCastle, ActionType::CastleAttack, {{"infantry_peasants", 10}});
    Choose(0, 10);
    shield->SetOwnShieldUp(true);
    setOut->SetOutTroops();
    ASSERT_TRUE(popups->ConfirmShown());
    EXPECT_EQ(popups->confirmPopUpText->Text(),
              "!!Peace Shield is On!! If you continue to attack Peace Shield will BREAK OFF..");
    popups->confirmNegetiveButton->Click();
    EXPECT_TRUE(sent.empty());

    // Cancelling leaves the choice as it was, so a second press asks again and the same 10 troops
    // can go.
    setOut->SetOutTroops();
    popups->confirmPositiveButton->Click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].other_user_id, "u_rival");
    ASSERT_EQ(sent[0].troops.size(), 1u);
    EXPECT_EQ(sent[0].troops[0].count, 10);

    shield->SetOwnShieldUp(false);
    setOut->SetOutTroops();
    EXPECT_FALSE(popups->ConfirmShown());
    EXPECT_EQ(sent.size(), 2u) << "no shield, no question";

    shield->SetOwnShieldUp(true);
    Open(KingdomObjectType::Monsters, ActionType::CastleAttack, {{"infantry_peasants", 10}});
    Choose(0, 10);
    setOut->SetOutTroops();
    EXPECT_FALSE(popups->ConfirmShown()) << "a monster breaks no shield";
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(SetOutTest, AnEncampmentWarnsOfTheShieldOnlyWhenAnotherPlayerHoldsIt) {
    // The map's elements alone: its object stays asleep, so it fetches nothing.
    engine::Object& asleep = screen->AddChild("Map");
    // Put to sleep before the component is added; the other way round, the handler could start
    // first.
    asleep.SetActive(false);
    auto& map = asleep.AddComponent<world::KingdomObjectHandler>();
    world::KingdomObjectHandler::instance = map;
    // The camp's holder is weighed against this id: an empty holder is nobody, `u_me` is the
    // player, and only `u_other` calls for the warning.
    core::DashboardManager::instance().logIn_id = "u_me";
    shield->SetOwnShieldUp(true);
    struct Case {
        const char* holder;
        bool warned;
    };
    for (const Case& c : {Case{"", false}, Case{"u_me", false}, Case{"u_other", true}}) {
        // The encampment on the touched cell (no tap yet: the first cell).
        auto elements = std::make_shared<world::KingdomElementsData>();
        world::KingdomElementsDataUnit camp;
        camp.objectType = KingdomObjectType::Encampment;
        camp.encampmentbyuserdetail.attackinfo._id = c.holder;
        elements->data.push_back(camp);
        map.kingdomElementsData = elements;
        Open(KingdomObjectType::Encampment, ActionType::CastleAttack, {{"infantry_peasants", 10}});
        Choose(0, 10);
        // `sent` grows over the three cases, so each is measured from here: one more when no
        // question is asked, none when it is cancelled.
        const std::size_t before = sent.size();
        setOut->SetOutTroops();
        EXPECT_EQ(popups->ConfirmShown(), c.warned) << "held by '" << c.holder << "'";
        if (c.warned) {
            EXPECT_EQ(popups->confirmPopUpText->Text(),
                      "Peace Shield is On. If you continue to attack then Peace Shield will break Off !");
            popups->confirmNegetiveButton->Click();
        }
        EXPECT_EQ(sent.size(), before + (c.warned ? 0 : 1));
    }
}

TEST_F(SetOutTest, TheHeroGoesWhenFreeAndIsNotMarkedBusyByTheScreen) {
    // One hero serves both rounds. If sending marked it busy, the second round would go without it
    // and the id check would fail.
    army::Hero& hero = GiveHero(true);
    for (const KingdomObjectType kind : {KingdomObjectType::Encampment, KingdomObjectType::ResourceTile}) {
        Open(kind, ActionType::CastleAttack, {{"infantry_peasants", 10}});
        setOut->heroToggler->SetIsOn(true);
        Choose(0, 10);
        setOut->SetOutTroops();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().user_hero_id, "uh_1");
        EXPECT_EQ(sent.back().hero_stat_key, "hero_aldric");
        EXPECT_TRUE(hero.isAvailable) << "only the reply that starts the march takes the hero";
        EXPECT_EQ(hero.currentData->data.state, 0);
    }

    // The last request on file still names `uh_1`, so the empty id below can only come from a new
    // one: a busy hero costs its own place, not the march.
    hero.isAvailable = false;
    Open(KingdomObjectType::UserCastle, ActionType::CastleAttack, {{"infantry_peasants", 10}});
    Choose(0, 10);
    setOut->SetOutTroops();
    EXPECT_EQ(popups->infoPopUpText->Text(), "You don't have a Hero");
    EXPECT_EQ(sent.back().user_hero_id, "") << "the march still goes, without the hero";
}

TEST_F(SetOutTest, AReplyThatStartsTheMarchTakesTheHeroAndGoesBackToTheMap) {
    army::Hero& hero = GiveHero(true);
    engine::Object& map = screen->AddChild("Map Screen");
    setOut->kingdomViewScreen = map;
    // The encampment's reply: refused first, then its march's timer.
    bool accept = false;
    // Replaces the recorder, so `sent` stays empty here. The call returns nothing to the screen; a
    // new march timer is the only sign of success. `accept` is captured by reference, so flipping
    // it later changes the answer.
    setOut->sendMarch = [&](const marches::SetOutSend&) {
        if (!accept) return;
        auto march = std::make_shared<core::KingdomViewTimerDataUnit>();
        march->timerDicID = "m_1";
        march->timeDuration = 60;
        march->marchType = EnumData::MarchTimerTypes::EncampmentCaptureType;
        timers->AddTimerMaster(march);
    };
    Open(KingdomObjectType::Encampment, ActionType::CastleAttack, {{"infantry_peasants", 10}});
    setOut->attackScreen->SetActive(true);
    map.SetActive(false);
    setOut->heroToggler->SetIsOn(true);
    Choose(0, 10);

    // The frames give the screen its chance to leave or to take the hero. Checked right after the
    // press, a refusal that wrongly did so a frame later would go unnoticed.
    setOut->SetOutTroops();
    Frame();
    Frame();
    EXPECT_TRUE(setOut->attackScreen->ActiveSelf()) << "a refusal leaves the player to change the march";
    EXPECT_TRUE(hero.isAvailable) << "a refusal costs nothing";

    accept = true;
    setOut->SetOutTroops();
    Frame();
    Frame();
    EXPECT_FALSE(setOut->attackScreen->ActiveSelf());
    EXPECT_TRUE(map.ActiveSelf());
    EXPECT_FALSE(hero.isAvailable);
    EXPECT_EQ(hero.currentData->data.state, 3);
}

}  // namespace
