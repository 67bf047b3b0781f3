// The march kinds the local server produces, one table played against it: each row starts a march as a player
// would (by taps on the map) or as another player does (the server's scripted players), and each stage it goes
// through is seen in the client with its kind, its bar's label, its line on the map and its bar's buttons, until
// it is over and leaves neither timer nor line. The rallies' kinds are played by the rally journeys, which need
// an alliance's war list and countdowns of their own, and the donor's by the alliance's donation journey.
#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/widgets/ui_system.h"
#include "journeys/march_journey.h"

namespace {

using EnumData::MarchTimerTypes;
using K = EnumData::MarchTimerTypes;

// How a stage is left for the next one.
enum class Next {
    Advance,               // its time runs out
    Withdraw,              // its bar's button is pressed
    RecallFromEncampment,  // its time runs out, the troops hold the site, and its popup's Recall calls them back
    TakeBack,              // its time runs out, the troops hold the castle, and their sender takes them back
};

struct Sighting {
    MarchTimerTypes kind;
    std::string_view label;  // a trailing '*' matches any rest
    std::string_view line;   // the line template's name, empty for none
    std::size_t buttons;
    Next next = Next::Advance;
};

class MarchKindsJourney;
using Start = std::string (MarchKindsJourney::*)();

struct Row {
    std::string_view how;
    Start start;
    std::vector<Sighting> stages;
};

class MarchKindsJourney : public march_journey::MarchJourney {
public:
    // What the others send the veteran, by the server's scripted players.
    std::string RivalScouts() { return Started("/control/marches/scout", R"({"from":"rival","to":"veteran"})"); }
    std::string RivalAttacks() {
        return Started("/control/marches/attack", R"({"from":"rival","to":"veteran","share":0.1,"hero":true})");
    }
    std::string AllySendsResources() {
        return Started("/control/marches/donate", R"({"from":"ally","to":"veteran","resources":{"stone":300}})");
    }
    std::string AllySendsTroops() {
        return Started("/control/marches/reinforce", R"({"from":"ally","to":"veteran","count":20})");
    }

    // What the veteran sends, by taps on the map.
    std::string ScoutsTheRival() {
        return ByTaps([&] {
            TapCell(RivalCell());
            player.Tap("Scout");
        });
    }
    std::string AttacksTheRival() {
        return ByTaps([&] {
            TapCell(RivalCell());
            SetOutFromPopup("Attack", "Attack");
            if (OnScreen("Continue")) player.Tap("Continue");
        });
    }
    std::string GathersOnATile() {
        return ByTaps([&] {
            TapCell(Nearest("tile").cell);
            SetOutFromPopup("Attack", "Grab");
        });
    }
    std::string PitchesAnEncampment() {
        return ByTaps([&] {
            site = OpenGroundNearHome();
            TapCell(site);
            SetOutFromPopup("Occupy", "Send");
        });
    }
    std::string HuntsAMonster() {
        return ByTaps([&] {
            TapCell(Nearest("monster").cell);
            SetOutFromPopup("Attack", "Attack");
        });
    }

    void Play(const Row& row) {
        SCOPED_TRACE(std::string(row.how));
        const std::string id = (this->*row.start)();
        ASSERT_FALSE(id.empty());
        for (const Sighting& stage : row.stages) {
            SCOPED_TRACE(std::string(stage.label));
            const core::KingdomViewTimerDataUnit* march = March(id);
            ASSERT_NE(march, nullptr);
            EXPECT_EQ(march->marchType, stage.kind);
            ExpectLabel(march->uiData, stage.label);
            if (stage.line.empty()) {
                EXPECT_TRUE(Lines().empty());
            } else {
                EXPECT_THAT(Lines(), ::testing::ElementsAre(std::string(stage.line)));
            }
            EXPECT_EQ(Buttons(id), stage.buttons);
            Leave(id, stage.next);
        }
        EXPECT_EQ(March(id), nullptr) << "over";
        EXPECT_TRUE(Lines().empty());
    }

private:
    std::string Started(const std::string& path, const std::string& json) {
        const std::string id = Field(Control(path, json), "timer_id");
        player.Settle();
        return id;
    }
    // Runs the taps and answers the one march they started.
    template <typename Taps>
    std::string ByTaps(Taps taps) {
        if (!world::KingdomInputUI::MapLoaded() ||
            !world::KingdomInputUI::instance->kingdomViewScreen->ActiveInHierarchy()) {
            OpenMap();
        }
        const std::vector<std::string> before = MarchIds();
        taps();
        player.Settle();
        Dismiss();
        for (const std::string& id : MarchIds()) {
            if (std::find(before.begin(), before.end(), id) == before.end()) return id;
        }
        ADD_FAILURE() << "no march started";
        return {};
    }
    glm::ivec2 RivalCell() {
        const std::string rival = UserId("rival");
        const auto* castle = Find([&](const auto& element) { return element.userkingdomdata.user_id == rival; });
        if (castle == nullptr) {
            ADD_FAILURE() << "the rival's castle is not in the map's window";
            return OwnCell();
        }
        return {castle->center_x, castle->center_y};
    }
    bool OnScreen(const std::string& caption) {
        const auto controls = player.Look().controls;
        return std::any_of(controls.begin(), controls.end(),
                           [&](const support::ScreenControl& control) { return control.caption == caption; });
    }
    // The info popups that the stages raise, read and closed, the topmost first.
    void Dismiss() {
        for (int i = 0; i < 4; ++i) {
            const engine::Object* top = nullptr;
            glm::vec2 at{0.0f};
            for (const support::ScreenControl& control : player.Look().controls) {
                if (control.caption != "OK" || control.object == nullptr) continue;
                engine::UiHit hit;
                at = control.rect.Center();
                if (player.Host().Ui().RaycastTop(at, hit) && hit.object != nullptr &&
                    (hit.object == control.object || hit.object->IsChildOf(*control.object))) {
                    top = control.object;
                    break;
                }
            }
            if (top == nullptr) return;
            player.TapAt(at);
            player.Settle();
        }
    }
    static void ExpectLabel(const std::string& shown, std::string_view label) {
        if (!label.empty() && label.back() == '*') {
            EXPECT_THAT(shown, ::testing::StartsWith(std::string(label.substr(0, label.size() - 1))));
        } else {
            EXPECT_EQ(shown, label);
        }
    }
    void Leave(const std::string& id, Next next) {
        if (next == Next::Withdraw) {
            PressBarButton(id);
            player.Settle();
            Dismiss();
            return;
        }
        Advance(std::chrono::seconds(Left(id)));
        Dismiss();
        if (next == Next::RecallFromEncampment) {
            EXPECT_EQ(March(id), nullptr) << "held: no timer runs";
            player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map around the site");
            TapCell(site);
            player.Tap("Recall");
            player.Settle();
            Dismiss();
        } else if (next == Next::TakeBack) {
            EXPECT_EQ(March(id), nullptr) << "held: no timer runs";
            Control("/control/marches/reinforce/return", R"({"timer_id":")" + id + R"(","how":"takeback"})");
            player.Settle();
        }
    }

    glm::ivec2 site{0};
};

constexpr std::string_view kBattalion = "AttackBattalion";
constexpr std::string_view kCrow = "ScoutingCrow";
constexpr std::string_view kSingle = "SingleTroopMarch";

const std::vector<Row> kSentToTheVeteran = {
    {"the rival scouts the castle",
     &MarchKindsJourney::RivalScouts,
     {{K::ScoutingTimerForDefender, "Scouted by rival", kCrow, 0},
      {K::ReturnScoutingTimerForDefender, "Got Scouted by rival", kCrow, 0}}},
    // Its tenth falls at the walls, and with no prison to hold it the rival's hero walks home alone.
    {"the rival attacks the castle with its hero",
     &MarchKindsJourney::RivalAttacks,
     {{K::AttackTimerForDefender, "Getting attack from rival", kBattalion, 0},
      {K::heroPardon, "hero Returning", kBattalion, 0}}},
    {"the ally sends resources",
     &MarchKindsJourney::AllySendsResources,
     {{K::ResourceDonationTimerForAcceptor, "Getting 300 stone from ally", kSingle, 0},
      {K::ReturnResourceDonationTimerForAcceptor, "Got *", kSingle, 0}}},
    {"the ally sends troops, then takes them back",
     &MarchKindsJourney::AllySendsTroops,
     {{K::TroopDonationTimerForAcceptor, "Getting *", kSingle, 0, Next::TakeBack},
      {K::ReturnTroopDonationTimerForAcceptor, "Sending Back *", kSingle, 0}}},
};

const std::vector<Row> kSentByTheVeteran = {
    {"a scout on the rival",
     &MarchKindsJourney::ScoutsTheRival,
     {{K::ScoutingTimerForAttacker, "Scouting rival", kCrow, 2},
      {K::ReturnScoutingTimerForAttacker, "Returning after scouting rival", kCrow, 1}}},
    {"an attack on the rival",
     &MarchKindsJourney::AttacksTheRival,
     {{K::AttackTimerForAttacker, "Attacking rival", kBattalion, 2},
      {K::ReturnAttackTimerForAttacker, "Returning attack from rival", kBattalion, 1}}},
    {"a gathering, withdrawn",
     &MarchKindsJourney::GathersOnATile,
     {{K::ResourceTileSendTroops, "Marching towards *", kBattalion, 2},
      {K::ResourceTileCapturing, "Gathering tile *", "", 1, Next::Withdraw},
      {K::ResourceTileReturning, "Returning from *", kBattalion, 1}}},
    {"an encampment, called back",
     &MarchKindsJourney::PitchesAnEncampment,
     {{K::EncampmentCaptureType, "Capturing encampment *", kBattalion, 2, Next::RecallFromEncampment},
      {K::ReturnTroopsFromEncampment, "Troops coming back from encampment *", kBattalion, 1}}},
    // Last: its rewards' screen stays over the map.
    {"a monster hunt",
     &MarchKindsJourney::HuntsAMonster,
     {{K::towardsMonster, "Attacking *", kBattalion, 2}, {K::returningFromMonster, "Returning from *", kBattalion, 1}}},
};

TEST_F(MarchKindsJourney, WhatTheOthersSendTheCastleIsSeenAtEachStage) {
    player.Login("veteran@varnholt.test", "varnholt");
    for (const Row& row : kSentToTheVeteran) Play(row);
}

TEST_F(MarchKindsJourney, WhatThePlayerSendsFromTheMapIsSeenAtEachStage) {
    player.Login("veteran@varnholt.test", "varnholt");
    for (const Row& row : kSentByTheVeteran) Play(row);
}

}  // namespace
