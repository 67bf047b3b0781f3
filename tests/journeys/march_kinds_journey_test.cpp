// The march kinds the local server produces, one table played against it: each row starts a march as a player
// would (by taps on the map, the alliance's screens or the embassy and marketplace) or as another player does (the
// server's scripted players), and each stage it goes through is seen in the client with its kind, its bar's
// label, its line on the map and its bar's buttons, until it is over and leaves neither timer nor line. A rally
// runs under two ids, its own and each member's, so a stage names whose march it is.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <string>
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
    RecallFromEmbassy,     // its time runs out, the troops hold the ally's castle, and the embassy calls them home
    Restart,               // the client starts again and restores it
    Recall,                // its bar's recall button is pressed and a recall item used
    AllyJoins,             // the ally joins the rally while its countdown runs
    UntilRallySetsOut,     // its time runs out, then the rally's countdown
};

// Whose march a stage is: the one the row started, the rally's, the other march last seen in the row (the first
// that it brought when none was seen yet), or another that the row brought since.
enum class Whose { Row, Rally, Other, Another };

struct Sighting {
    MarchTimerTypes kind;
    std::string_view
        label;  // "{tile}", "{Tile}", "{Monster}" and "{level}" name the row's site, "{count}" the troops chosen
    std::string_view line;  // the line template's name, empty for none
    std::size_t buttons;
    Next next = Next::Advance;
    Whose whose = Whose::Row;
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
    std::string RivalAttacksWithItsArmy() {
        return Started("/control/marches/attack", R"({"from":"rival","to":"veteran","share":1})");
    }
    std::string RivalRalliesOnTheCastle() {
        const std::string body = Control("/control/rallies/schedule",
                                         R"({"from":"rival","to":"veteran","seconds":300,"share":0.05,"hero":true})");
        rally = Field(body, "rally_id");
        player.Settle();
        Advance(std::chrono::seconds(300));
        Dismiss();
        return rally;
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
    // One troop of the first row, and the hero.
    std::string AttacksTheRivalWithOneTroopAndTheHero() {
        return ByTaps([&] {
            TapCell(RivalCell());
            player.Tap("Attack");
            player.PlayUntil([] { return !marches::TroopAttackSetOut::instance->attackObjects.empty(); },
                             "the troops to choose from");
            player.Tap("Send hero");
            player.Tap("plus");
            player.Tap("Attack");
            player.Settle();
            if (OnScreen("Continue")) player.Tap("Continue");
        });
    }
    std::string GathersOnATile() {
        const std::string tile = server.Control().Get("/control/marches/tile?user=veteran").body;
        const std::string resource = Field(tile, "resource");
        names["{tile}"] = resource;
        names["{Tile}"] = Capitalised(resource);
        names["{level}"] = Field(tile, "level");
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
        const std::string lair = server.Control().Get("/control/marches/monster?user=veteran").body;
        std::string shown = Field(lair, "monster");
        std::replace(shown.begin(), shown.end(), '_', ' ');
        names["{Monster}"] = shown;
        names["{level}"] = Field(lair, "level");
        return ByTaps([&] {
            TapCell(Nearest("monster").cell);
            SetOutFromPopup("Attack", "Attack");
        });
    }
    std::string ReinforcesTheAlly() {
        return ByTaps(
            [&] {
                player.Tap("Embassy", "Reinforce", "Reinforce ally");
                SlideTo(0, 0.3f);
                // The labels name the count the slider chose, as the screen shows it.
                const std::vector<support::ScreenText> texts = player.Look().texts;
                for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
                    if (texts[i].text == "Troops chosen") names["{count}"] = texts[i + 1].text;
                }
                player.Tap("Send Troops");
            },
            false);
    }
    std::string SendsResourcesToTheVeteran() {
        return ByTaps(
            [&] {
                player.Tap("Marketplace", "Send Resources", "Send veteran");
                SlideTo(0, 0.5f);
                player.Tap("Send");
            },
            false);
    }
    // The ally's rally, joined from the alliance's war list.
    std::string JoinsTheAllysRally() {
        rally =
            Field(Control("/control/rallies/schedule", R"({"from":"ally","to":"newcomer","seconds":600,"share":0.2})"),
                  "rally_id");
        player.Settle();
        Dismiss();
        return ByTaps(
            [&] {
                player.Tap("Alliance", "War");
                TapTimerOption(rally);
                ChooseTroops();
                player.Tap("Join Rally");
            },
            false);
    }
    // The veteran's own rally: the first press asks for the start, the second sends. The ally's troops of the
    // rally before are home first, to have a march slot for joining.
    std::string RalliesOnTheRival() {
        Advance(std::chrono::seconds(300));
        return ByTaps([&] {
            TapCell(RivalCell());
            player.Tap("Rally");
            ChooseTroops();
            player.Tap("Rally");
            player.Type("Rally Start Time", "100");
            player.Tap("Rally");
        });
    }

    void Play(const Row& row) {
        SCOPED_TRACE(std::string(row.how));
        const std::vector<std::string> before = MarchIds();
        rally.clear();
        const std::string started = (this->*row.start)();
        ASSERT_FALSE(started.empty());
        std::vector<std::string> ids{started};
        std::string other;
        int seen = 0;
        for (const Sighting& stage : row.stages) {
            SCOPED_TRACE(std::string(stage.label));
            const std::string id = IdOf(stage.whose, started, before, ids, other);
            ASSERT_FALSE(id.empty());
            const core::KingdomViewTimerDataUnit* march = March(id);
            ASSERT_NE(march, nullptr);
            EXPECT_EQ(march->marchType, stage.kind);
            std::string picture = std::string(row.how) + " " + std::to_string(++seen);
            std::replace_if(
                picture.begin(), picture.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                '_');
            Picture(picture);
            ExpectLabel(march->uiData, stage.label);
            if (stage.line.empty()) {
                EXPECT_TRUE(Lines().empty());
            } else {
                EXPECT_THAT(Lines(), ::testing::ElementsAre(std::string(stage.line)));
            }
            EXPECT_EQ(Buttons(id), stage.buttons);
            Leave(id, stage.next);
        }
        for (const std::string& id : ids) EXPECT_EQ(March(id), nullptr) << id << " is over";
        EXPECT_TRUE(Lines().empty());
    }

private:
    std::string IdOf(Whose whose, const std::string& started, const std::vector<std::string>& before,
                     std::vector<std::string>& ids, std::string& other) {
        if (whose == Whose::Row) return started;
        if (whose == Whose::Other && !other.empty()) return other;
        if (whose == Whose::Rally) {
            if (std::find(ids.begin(), ids.end(), rally) == ids.end()) ids.push_back(rally);
            return rally;
        }
        const auto known = [&](const std::string& id) {
            return id == rally || std::find(before.begin(), before.end(), id) != before.end() ||
                   std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        for (const std::string& id : MarchIds()) {
            if (!known(id)) {
                ids.push_back(id);
                other = id;
                return id;
            }
        }
        ADD_FAILURE() << "no other march";
        return {};
    }
    std::string Started(const std::string& path, const std::string& json) {
        const std::string id = Field(Control(path, json), "timer_id");
        player.Settle();
        return id;
    }
    // Runs the taps, from the map or from the city, and answers the one march they started.
    template <typename Taps>
    std::string ByTaps(Taps taps, bool fromTheMap = true) {
        if (fromTheMap && (!world::KingdomInputUI::MapLoaded() ||
                           !world::KingdomInputUI::instance->kingdomViewScreen->ActiveInHierarchy())) {
            OpenMapPastScreens();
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
    // Opens the map, first closing the screens that the city's rows left over it.
    void OpenMapPastScreens() {
        for (int closed = 0; closed < 4; ++closed) {
            try {
                OpenMap();
                return;
            } catch (const std::exception&) {
                player.TapTopBack();
            }
        }
        OpenMap();
    }
    void ChooseTroops() {
        player.PlayUntil([] { return !marches::TroopAttackSetOut::instance->attackObjects.empty(); },
                         "the troops to choose from");
        player.Tap("Select all");
    }
    // Drags the `index`-th slider on the screen, from the top, to `share` of its track.
    void SlideTo(std::size_t index, float share) {
        std::vector<support::ScreenControl> sliders;
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.kind == "slider") sliders.push_back(control);
        }
        ASSERT_GT(sliders.size(), index);
        const support::PixelRect r = sliders[index].rect;
        const float y = r.y + r.height * 0.5f;
        player.Drag({r.x + 2.0f, y}, {r.x + r.width * share, y});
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
    // The label as the table writes it, with the names of the row's site filled in.
    void ExpectLabel(const std::string& shown, std::string_view label) const {
        std::string expected(label);
        for (const auto& [name, value] : names) {
            for (std::size_t at = expected.find(name); at != std::string::npos; at = expected.find(name, at)) {
                expected.replace(at, name.size(), value);
                at += value.size();
            }
        }
        EXPECT_EQ(shown, expected);
    }
    static std::string Capitalised(std::string word) {
        if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        return word;
    }
    void Leave(const std::string& id, Next next) {
        if (next == Next::Withdraw) {
            PressBarButton(id);
            player.Settle();
            Dismiss();
            return;
        }
        if (next == Next::Recall) {
            PressBarButton(id, 1);
            player.Settle();
            player.Tap("Use Recall Horn");
            player.Settle();
            Dismiss();
            return;
        }
        if (next == Next::Restart) {
            RestartIntoTheWorld();
            Dismiss();
            return;
        }
        if (next == Next::AllyJoins) {
            Control("/control/rallies/join", R"({"user":"ally","share":0.2})");
            player.Settle();
            return;
        }
        Advance(std::chrono::seconds(Left(id)));
        Dismiss();
        if (next == Next::UntilRallySetsOut) {
            const std::shared_ptr<core::TimerDataUnit> countdown = core::TimeManager::instance->Find(rally);
            ASSERT_NE(countdown, nullptr) << "the rally's countdown";
            Advance(std::chrono::seconds(countdown->timeDuration - countdown->executedTime));
            Dismiss();
            return;
        }
        if (next == Next::RecallFromEmbassy) {
            EXPECT_EQ(March(id), nullptr) << "held: no timer runs";
            player.Tap("Reinforcements", "Recall");
            player.Settle();
            Dismiss();
            return;
        }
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
    std::string rally;
    std::map<std::string, std::string> names;  // what a row's labels name: its tile or monster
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
      {K::ReturnResourceDonationTimerForAcceptor, "Got 300 stone from ally", kSingle, 0}}},
    {"the ally sends troops, then takes them back",
     &MarchKindsJourney::AllySendsTroops,
     {{K::TroopDonationTimerForAcceptor, "Getting Spearman X20, Scout Rider X20 from ally", kSingle, 0, Next::TakeBack},
      {K::ReturnTroopDonationTimerForAcceptor, "Sending Back Spearman X20, Scout Rider X20 to ally", kSingle, 0}}},
    {"the rival attacks the castle with its whole army and wins",
     &MarchKindsJourney::RivalAttacksWithItsArmy,
     {{K::AttackTimerForDefender, "Getting attack from rival", kBattalion, 0},
      {K::ReturnAttackTimerForDefender, "Got attacked from rival", kBattalion, 0}}},
};

// First: it starts in the city, before the map is opened.
const std::vector<Row> kSentByTheVeteran = {
    {"troops reinforce the ally, called home from the embassy",
     &MarchKindsJourney::ReinforcesTheAlly,
     {{K::TroopDonationTimerForDonater, "Donating Spearman X{count} to ally", kSingle, 2, Next::RecallFromEmbassy},
      {K::ReturnTroopDonationTimerForDonator, "Getting back Spearman X{count} from ally", kSingle, 0}}},
    {"a scout on the rival",
     &MarchKindsJourney::ScoutsTheRival,
     {{K::ScoutingTimerForAttacker, "Scouting rival", kCrow, 2},
      {K::ReturnScoutingTimerForAttacker, "Returning after scouting rival", kCrow, 1}}},
    {"an attack on the rival",
     &MarchKindsJourney::AttacksTheRival,
     {{K::AttackTimerForAttacker, "Attacking rival", kBattalion, 2},
      {K::ReturnAttackTimerForAttacker, "Returning attack from rival", kBattalion, 1}}},
    // The rival has no prison to keep the hero in, so it walks home alone.
    {"one troop and the hero, beaten at the rival's walls",
     &MarchKindsJourney::AttacksTheRivalWithOneTroopAndTheHero,
     {{K::AttackTimerForAttacker, "Attacking rival", kBattalion, 2},
      {K::heroReturning, "hero Returning", kBattalion, 1}}},
    // Withdrawn, the march comes back from a restart as withdrawn: no label and no buttons.
    {"a gathering, withdrawn, restored as withdrawn",
     &MarchKindsJourney::GathersOnATile,
     {{K::ResourceTileSendTroops, "Marching towards {Tile} (Level: {level})", kBattalion, 2},
      {K::ResourceTileCapturing, "Gathering tile {Tile} Lv {level}", "", 1, Next::Withdraw},
      {K::ResourceTileReturning, "Returning from {tile}", kBattalion, 1, Next::Restart},
      {K::ResourceTileWithdraw, "", kBattalion, 0}}},
    {"an encampment, called back",
     &MarchKindsJourney::PitchesAnEncampment,
     {{K::EncampmentCaptureType, "Capturing encampment veteran", kBattalion, 2, Next::RecallFromEncampment},
      {K::ReturnTroopsFromEncampment, "Troops coming back from encampment veteran", kBattalion, 1}}},
    // Last: its rewards' screen stays over the map.
    {"a monster hunt",
     &MarchKindsJourney::HuntsAMonster,
     {{K::towardsMonster, "Attacking {Monster} (Level : {level})", kBattalion, 2},
      {K::returningFromMonster, "Returning from {Monster}", kBattalion, 1}}},
};

const std::vector<Row> kSentByTheAlly = {
    {"resources sent to the veteran from the marketplace",
     &MarchKindsJourney::SendsResourcesToTheVeteran,
     {{K::ResourceDonationTimerForDonater, "Donating 5000 food to veteran", kSingle, 2},
      {K::ReturnResourceDonationTimerForDonater, "Returning after giving 5000 food to veteran", kSingle, 1}}},
};

// The members' own marches, and the rally's, live and restored: a restored way home runs under the rally's id.
const std::vector<Row> kRallies = {
    {"the ally's rally, joined from the war list, across restarts",
     &MarchKindsJourney::JoinsTheAllysRally,
     {{K::JoinRally, "Sending troops for rally started by ally", kBattalion, 2, Next::UntilRallySetsOut},
      {K::RallyStarted, "Running rally on newcomer", kBattalion, 0, Next::Restart, Whose::Rally},
      {K::RallyStarted, "Running rally on newcomer", kBattalion, 1, Next::Advance, Whose::Rally},
      {K::RallyCompleted, "Troops coming back after rally newcomer", kBattalion, 0, Next::Restart},
      // Restored, the way home is named by the member whose troops they are.
      {K::RallyCompleted, "Troops coming back after rally veteran", kBattalion, 1, Next::Advance, Whose::Rally}}},
    {"the veteran's own rally, which the ally joins",
     &MarchKindsJourney::RalliesOnTheRival,
     {{K::ScheduledRally, "Scheduled Rally on rival", "", 0, Next::AllyJoins},
      {K::JoinedOwnerRally, "Rally joined by ally", kBattalion, 0, Next::Advance, Whose::Other},
      {K::ScheduledRally, "Scheduled Rally on rival", "", 0},
      {K::RallyStarted, "Running rally on rival", kBattalion, 0},
      {K::RallyCompleted, "Troops coming back after rally rival", kBattalion, 0, Next::Advance, Whose::Another}}},
    // Its army and its members' ways home are rallies' only once restored.
    {"the rival's rally on the castle, across restarts",
     &MarchKindsJourney::RivalRalliesOnTheCastle,
     {{K::AttackTimerForDefender, "Getting attack from rival", kBattalion, 0, Next::Restart},
      {K::RallyTowardsMe, "", kBattalion, 0},
      {K::ReturnAttackTimerForDefender, "Got attacked from rival", kBattalion, 0, Next::Restart, Whose::Other},
      {K::RallyMembersReturning, "Rally member returning rival", kBattalion, 0, Next::Advance, Whose::Other}}},
    // Last: the ally's rally sets out after the veteran's troops are home.
    {"the ally's rally, joined and recalled",
     &MarchKindsJourney::JoinsTheAllysRally,
     {{K::JoinRally, "Sending troops for rally started by ally", kBattalion, 2, Next::Recall},
      {K::RallyMembersReturning, "Rally member returning ally", kBattalion, 1}}},
};

TEST_F(MarchKindsJourney, WhatTheOthersSendTheCastleIsSeenAtEachStage) {
    player.Login("veteran@varnholt.test", "varnholt");
    for (const Row& row : kSentToTheVeteran) Play(row);
}

TEST_F(MarchKindsJourney, WhatThePlayerSendsIsSeenAtEachStage) {
    player.Login("veteran@varnholt.test", "varnholt");
    for (const Row& row : kSentByTheVeteran) Play(row);
}

TEST_F(MarchKindsJourney, WhatTheAllySendsIsSeenAtEachStage) {
    player.Login("ally@varnholt.test", "varnholt");
    for (const Row& row : kSentByTheAlly) Play(row);
}

TEST_F(MarchKindsJourney, RalliesAreSeenAtEachStage) {
    Control("/control/rallies/hall", R"({"user":"veteran","level":10})");
    Control("/control/rallies/hall", R"({"user":"ally","level":10})");
    Control("/control/rallies/hall", R"({"user":"rival","level":1})");
    player.Login("veteran@varnholt.test", "varnholt");
    for (const Row& row : kRallies) Play(row);
}

}  // namespace
