// A castle on the map shows whoever's record it was last given: the pool hands one object to castle after
// castle, so each refresh must set all that it shows.
#include <gtest/gtest.h>

#include "core/frame/string_constants.h"
#include "world/map_objects/map_objects_fixture.h"

namespace {

using map_objects_test::MapObjectsTest;
using world::KingdomObjectType;

// Runs one castle object through a series of records and checks which of its parts each record
// leaves visible. SetUp builds the castle with Make, which also shows it and runs a frame, and
// keeps pointers to the object and its script for the whole test. A test fills a record from
// Owner, hands it to UpdateCastleUI and then looks up child objects by name through Part. Most
// tests feed a second record to the same castle, because a part left over from the first one is
// the mistake they are there to catch.
class CastleScriptTest : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        object = &Make(KingdomObjectType::UserCastle);
        castle = &object->Require<world::CastleScript>();
    }
    // Shown counts a null pointer as hidden, so a part's name is proved only by a check that
    // expects the part to be visible.
    const engine::Object* Part(const char* name) const { return object->Find(name); }
    const engine::MeshRenderer& DefaultModel() const { return Part("Default")->Require<engine::MeshRenderer>(); }

    engine::Object* object = nullptr;
    world::CastleScript* castle = nullptr;
};

TEST_F(CastleScriptTest, TheNamePlateCarriesTheTagOnlyWhenThereIsOneAndTheLevelAsSent) {
    castle->UpdateCastleUI(Owner("u1", "", "Ranger"));
    EXPECT_EQ(castle->playerNameAndTag->Text(), "Ranger");
    castle->UpdateCastleUI(Owner("u1", "ABC", "Ranger"));
    EXPECT_EQ(castle->playerNameAndTag->Text(), "[ABC] Ranger");
    EXPECT_EQ(castle->castleLevel->Text(), "12");
    // A name with markup in it is drawn as it stands.
    castle->UpdateCastleUI(Owner("u1", "", "<b>Bold</b>"));
    EXPECT_EQ(castle->playerNameAndTag->Text(), "<b>Bold</b>");
    EXPECT_FALSE(castle->playerNameAndTag->style.markup);
}

TEST_F(CastleScriptTest, TheSkinPicksOneModelAndTheKingIsTheDefaultInGoldUntilTheObjectServesAnother) {
    auto record = Owner("u1");
    record.userdetail.applied_castle_skin = 1;
    castle->UpdateCastleUI(record);
    EXPECT_FALSE(Shown(Part("Default")));
    EXPECT_TRUE(Shown(Part("DarkStone")));

    // The record still asks for skin 1, which showed DarkStone a moment ago, so this proves that
    // being king outranks the chosen skin.
    record.userdetail.is_king = true;
    castle->UpdateCastleUI(record);
    EXPECT_TRUE(Shown(Part("Default")));
    EXPECT_FALSE(Shown(Part("DarkStone")));
    EXPECT_EQ(DefaultModel().material, world::GoldCastleMaterial());

    // The default model stays visible between these two records, so only its material can give
    // away a gold finish carried over from the king.
    castle->UpdateCastleUI(Owner("u2"));
    EXPECT_TRUE(Shown(Part("Default")));
    EXPECT_EQ(DefaultModel().material, world::NormalCastleMaterial());
}

TEST_F(CastleScriptTest, ASkinWithNoModelShowsNoneAndTheSpecialAccountShowsItsOwn) {
    auto record = Owner("u1");
    // No model answers to skin 7. Both models must go dark, with no fallback to the default one.
    record.userdetail.applied_castle_skin = 7;
    castle->UpdateCastleUI(record);
    EXPECT_FALSE(Shown(Part("Default")));
    EXPECT_FALSE(Shown(Part("DarkStone")));
    EXPECT_EQ(castle->GetCurrentCastleObject(static_cast<EnumData::CastleSkins>(7)), nullptr);

    // The id is shared by the whole program, so the test empties it again at its end. Otherwise
    // "osric" would stay the special account for tests that run later.
    StringConstants::OSRIC_VANTAMO_ID = "osric";
    castle->UpdateCastleUI(Owner("osric"));
    EXPECT_TRUE(Shown(Part("Special")));
    EXPECT_FALSE(Shown(Part("Default")));
    castle->UpdateCastleUI(Owner("u1"));
    EXPECT_FALSE(Shown(Part("Special")));
    EXPECT_TRUE(Shown(Part("Default")));
    StringConstants::OSRIC_VANTAMO_ID.clear();
}

TEST_F(CastleScriptTest, ItBurnsForTheRemainingTimeAndARefreshRestartsTheFire) {
    auto record = Owner("u1");
    // Time left is the total less the time already burnt: 100 - 100 = 0, so no fire starts.
    record.userdetail.total_burning_time = 100;
    record.userdetail.total_burning_execution_time = 100;
    castle->UpdateCastleUI(record);
    EXPECT_FALSE(castle->isCurrentlyBurning);
    EXPECT_FALSE(Shown(Part("Fire")));

    // Now 100 - 90 = 10 seconds are left. The refresh after 5 seconds gives 100 - 80 = 20 more, so
    // the fire outlives the first deadline at 10 and is still lit at 5 + 15 = 20.
    record.userdetail.total_burning_execution_time = 90;
    castle->UpdateCastleUI(record);
    EXPECT_TRUE(castle->isCurrentlyBurning);
    EXPECT_TRUE(Shown(Part("Fire")));
    Seconds(5);
    record.userdetail.total_burning_execution_time = 80;  // the next refresh: 20 seconds left
    castle->UpdateCastleUI(record);
    Seconds(15);
    EXPECT_TRUE(Shown(Part("Fire"))) << "the refresh set a new remaining time";
    // 15 + 6 = 21 seconds since the refresh, just past its 20.
    Seconds(6);
    EXPECT_FALSE(castle->isCurrentlyBurning);
    EXPECT_FALSE(Shown(Part("Fire")));
}

TEST_F(CastleScriptTest, ACastlePlacedWhileTheMapIsHiddenBurnsOnOnceShown) {
    map->SetActive(false);
    auto record = Owner("u1");
    record.userdetail.total_burning_time = 30;
    castle->UpdateCastleUI(record);
    EXPECT_TRUE(castle->isCurrentlyBurning);
    // These 10 hidden seconds count too: with the 21 after showing they make 31, past the 30 in
    // the record.
    Seconds(10);
    map->SetActive(true);
    Frame();
    EXPECT_TRUE(Shown(Part("Fire")));
    Seconds(21);
    EXPECT_FALSE(Shown(Part("Fire"))) << "thirty seconds after it was set, shown or not";
}

TEST_F(CastleScriptTest, ALostBattleStartsAFreshBurningOfNineHundredSeconds) {
    castle->UpdateCastleUI(Owner("u1"));
    castle->onLoose();
    EXPECT_EQ(castle->totalBurningTime, 900);
    EXPECT_EQ(castle->burningExecutionTime, 0);
    EXPECT_TRUE(Shown(Part("Fire")));
    // Winning a later battle does not put out the fire that the loss started.
    castle->onWin();
    EXPECT_TRUE(castle->isCurrentlyBurning);
}

TEST_F(CastleScriptTest, SmokeCaptivesAndShieldFollowTheRecord) {
    auto record = Owner("u1");
    record.userdetail.is_smoking = true;
    record.userdetail.hero_captured_count = 2;
    record.userdetail.peach_sheild_status = 1;
    castle->UpdateCastleUI(record);
    EXPECT_TRUE(Shown(Part("Smoke")));
    EXPECT_TRUE(Shown(Part("Captives")));
    EXPECT_TRUE(Shown(Part("Shield")));
    EXPECT_TRUE(castle->isPeaceShieldAcitve);

    castle->UpdateCastleUI(Owner("u1"));
    EXPECT_FALSE(Shown(Part("Smoke")));
    EXPECT_FALSE(Shown(Part("Captives")));
    EXPECT_FALSE(Shown(Part("Shield")));
    EXPECT_FALSE(castle->isPeaceShieldAcitve);
    castle->TogglePeaceShield(static_cast<EnumData::PeaceShieldState>(4));  // not a state: nothing changes
    EXPECT_FALSE(castle->isPeaceShieldAcitve);
}

TEST_F(CastleScriptTest, OnlyTheOwnCastleSetsThePlayersShieldAndTheCastleViewsAmbience) {
    auto stranger = Owner("u1");
    stranger.userdetail.peach_sheild_status = 1;
    stranger.userdetail.total_burning_time = 60;
    castle->UpdateCastleUI(stranger);
    EXPECT_FALSE(world::PeaceShieldManager::OwnShieldUp());
    EXPECT_TRUE(AmbienceShows("Off"));

    auto own = Owner("me");
    own.userdetail.peach_sheild_status = 1;
    castle->UpdateCastleUI(own);
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());
    EXPECT_TRUE(AmbienceShows("On"));
    EXPECT_EQ(core::DashboardManager::instance().currentCastleSkin, 0);

    // The shield is still up in this record, so fire takes precedence over the shield when the
    // ambience is chosen.
    own.userdetail.total_burning_time = 60;
    castle->UpdateCastleUI(own);
    EXPECT_TRUE(AmbienceShows("Attacked"));

    // The object goes on to serve another castle: the player's shield stays as the own record left it.
    castle->UpdateCastleUI(Owner("u2"));
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());
}

}  // namespace
