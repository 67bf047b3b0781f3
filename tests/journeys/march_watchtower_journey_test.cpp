// The rival attacks a veteran whose watchtower stands at level 22: the screen's edge glows in the attack's colour,
// the alarm plays, and the warning row tells all a high watchtower reveals; a tap through the glow opens the list.
// A restart brings the line, the warning and the alarm back; when the attack is over the warning goes, the glow
// and the icon with it, and the main theme plays again; a restart then shows no icon.
#include <gmock/gmock.h>

#include "core/frame/make_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/widget.h"
#include "journeys/march_journey.h"
#include "marches/watchtower/watch_tower_data_script.h"
#include "support/screen_registry.h"
#include "ui/sound/sound_manager.h"

namespace {

using ::testing::ElementsAre;

// The track the music settles on: the newest source not on its way out.
std::string Music() {
    const ui::SoundManager* sound = core::MakeSingleton::Sound();
    const engine::Object* holder = sound != nullptr ? sound->musicAudioSourceObject.TryGet() : nullptr;
    if (holder == nullptr) return {};
    std::string latest;
    for (const engine::Object& child : holder->Children()) {
        const auto* source = child.GetComponent<engine::AudioSource>();
        if (!child.PendingDestroy() && source != nullptr && source->clip != nullptr) latest = source->clip->Name();
    }
    return latest;
}

marches::WatchTowerManager& Tower() { return *marches::WatchTowerManager::instance; }

bool GlowShown() {
    const engine::Graphic* glow = Tower().screenColorGlowImage.TryGet();
    return glow != nullptr && glow->Owner().ActiveInHierarchy();
}

bool IconShown() {
    const engine::Object* icon = Tower().notificationIcon.TryGet();
    return icon != nullptr && icon->ActiveInHierarchy();
}

const bool kWatchTowerScreen = [] {
    // The warning list with one row as a high watchtower tells it.
    support::RegisterScreen("watchtower warnings", support::ScreenClient::Game, [](support::Player& player) {
        player.Login("veteran@varnholt.test", "varnholt");
        marches::WatchTowerManager& tower = Tower();
        tower.AddModParamToPlot("sweep", 22);
        marches::WatchTowerDataHolder warning;
        warning.id = "sweep";
        warning.allianceTag = "ASH";
        warning.userName = "Torvald Ironhand";
        warning.marchPurpose = "DonatingResources";
        warning.userCoordinates = "X: 259, Y: 315";
        warning.arrivalTime = "1280";
        warning.troopData = std::vector<marches::UsersMarchingTroopData>{{"infantry_peasants", "", 1200},
                                                                         {"ranged_commoners", "", 300}};
        warning.heroName = "Aldric";
        warning.heroLevel = 14;
        tower.AddNotificationInWatchTower(warning);
        player.Settle();
        player.Tap("Watchtower");
    });
    return true;
}();

class MarchWatchTowerJourney : public march_journey::MarchJourney {
protected:
    // The back button of the screen whose object has this name, where two screens lie one over the other.
    void TapBackOf(const std::string& screen) {
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.name == "Back" && control.object->Path().find(screen + "/") != std::string::npos) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        ADD_FAILURE() << "no back button on " << screen;
    }
};

TEST_F(MarchWatchTowerJourney, AnAttackGlowsSoundsTheAlarmAndTellsAllAHighWatchtowerSees) {
    Control("/control/marches/watchtower", R"({"user":"veteran","level":22})");
    player.Login("veteran@varnholt.test", "varnholt");
    EXPECT_EQ(Tower().GetMaxLevelAvailable(), 22);
    EXPECT_FALSE(IconShown()) << "no warning yet";
    EXPECT_FALSE(GlowShown());
    // The watchtower's own panel lists what each level reveals, and leads to the warnings, none yet.
    player.Tap("Watchtower");
    EXPECT_TRUE(Shown("A warning of every march"));
    EXPECT_TRUE(Shown("Why a march comes"));
    player.Tap("Warnings");
    EXPECT_TRUE(Shown("No marches are coming towards your castle."));
    TapBackOf("Watchtower Warnings");
    player.Tap("Back");

    const std::string body =
        Control("/control/marches/attack", R"({"from":"rival","to":"veteran","share":0.1,"hero":true})");
    const std::string id = Field(body, "timer_id");
    const std::int64_t way = std::stoll(Field(body, "total_time"));
    player.Settle();
    Advance(std::chrono::seconds(3));  // past the music's cross-fade
    ASSERT_THAT(Warnings(), ElementsAre(id));
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(GlowShown());
    EXPECT_EQ(Tower().screenColorGlowImage->color, Tower().attackingMarch);
    EXPECT_EQ(Music(), "incoming_attack_or_scount_music");
    Picture("glow");

    // Level 22 fills the row as 18 to 21 do: the tag and name, the purpose, the cell and seconds, each troop kind
    // with its exact count, and the hero with its level.
    const marches::WatchTowerDataHolder warning =
        Tower().watchTowerDataHolder.at(id);  // a copy: a restart drops the table
    ASSERT_TRUE(warning.troopData.has_value());
    ASSERT_FALSE(warning.troopData->empty()) << "the push carries the troops";
    EXPECT_FALSE(warning.heroName.empty()) << "and the hero";
    ASSERT_EQ(Tower().watchTowerNoficationObjects.size(), 1u);
    const marches::WatchTowerData& row = Tower().watchTowerNoficationObjects[0]->data;
    EXPECT_EQ(row.userName, "[ASH] rival");
    EXPECT_EQ(row.troopDataVisiblity, EnumData::WatchTowerTroopDataVisiblity::ShowExactTroopCountWithTroopType);
    EXPECT_EQ(row.heroLevel, std::to_string(warning.heroLevel));

    // The icon sits under the glow at the screen's edge: the tap goes through.
    player.Tap("Watchtower");
    EXPECT_TRUE(Shown("[ASH] rival"));
    EXPECT_TRUE(Shown("Attacking"));
    EXPECT_TRUE(Shown(warning.userCoordinates));
    EXPECT_TRUE(Shown(warning.arrivalTime + " sec"));
    EXPECT_TRUE(Shown(std::to_string(warning.troopData->front().troop_count)));
    EXPECT_TRUE(Shown(warning.heroName));
    EXPECT_TRUE(Shown("Level " + std::to_string(warning.heroLevel)));
    Picture("warning_list");
    player.Tap("Back");

    Advance(std::chrono::seconds(4));
    RestartIntoTheWorld();
    Advance(std::chrono::seconds(3));
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    ASSERT_THAT(Warnings(), ElementsAre(id)) << "restored with the march";
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(GlowShown());
    EXPECT_EQ(Music(), "incoming_attack_or_scount_music");
    ASSERT_EQ(Tower().watchTowerNoficationObjects.size(), 1u);
    EXPECT_EQ(Tower().watchTowerNoficationObjects[0]->data.troopData.size(), warning.troopData->size());
    EXPECT_EQ(Tower().watchTowerNoficationObjects[0]->data.heroName, warning.heroName);

    // The rival's tenth falls at the walls and its hero walks home: the warning goes, and the alarm with it.
    Advance(std::chrono::seconds(way - 4));
    if (Shown("Prison is not available, so hero is returning !")) player.Tap("OK");
    Advance(std::chrono::seconds(3));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(GlowShown());
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(Music(), "main_bg_theme_music");

    // A restart with nothing coming shows no icon.
    RestartIntoTheWorld();
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(IconShown());
}

}  // namespace
