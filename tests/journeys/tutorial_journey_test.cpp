// A new player's first minutes: the tutorial played by tapping only what its arrow points at, from the seeded
// newcomer and from a fresh sign-up, to "Tutorial Complete" and a city that takes taps; a restart in the middle
// resumes at the last checkpoint the server heard of; skip at any point leaves a playable city.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/quests/quest_manager.h"
#include "progression/tutorial/tutorial_manager.h"
#include "support/local_server.h"
#include "support/player.h"
#include "ui/effects/castle_camera.h"

namespace {

using progression::TutorialManager;

class TutorialJourney : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0) << "the client counted faults on the way"; }

    TutorialManager& Tutorial() { return TutorialManager::tutorialManagerInstance.Get(); }
    int Step() {
        const TutorialManager& tutorial = Tutorial();
        return tutorial.Running() ? tutorial.currentIndex - 1 : -1;
    }
    bool Shown(const std::string& text) {
        for (const std::string& shown : player.Texts()) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // One answer to the step that runs: its target when it has one, else its next button; a step still waiting
    // (its touches blocked, its target not yet made) gets a second of play.
    void Answer() {
        TutorialManager& tutorial = Tutorial();
        engine::Object* target = tutorial.TapTarget();
        // VH_TUTORIAL_PICTURES=DIR keeps a picture of each step once its wait is over, for people to look at.
        if (const char* pictures = std::getenv("VH_TUTORIAL_PICTURES");
            pictures != nullptr && !tutorial.Blocking() && Step() != lastPicture_) {
            lastPicture_ = Step();
            player.Shot(std::filesystem::path(pictures) / ("step_" + std::to_string(Step()) + ".png"));
        }
        const bool next = tutorial.nextButton->Owner().ActiveInHierarchy();
        if (tutorial.Blocking() || (target == nullptr && !next)) {
            player.Advance(std::chrono::seconds(1));
        } else if (target != nullptr && tutorial.CurrentStep()->tutorialObject.isInWorld) {
            player.Tap(target->Name());
        } else {
            player.TapObject(target != nullptr ? *target : tutorial.nextButton->Owner());
        }
    }
    // Answers steps until the tutorial reaches `step` (or ends, with -1).
    void PlayTo(int step) {
        for (int turns = 0; turns < 400; ++turns) {
            if (Step() == step || (step >= 0 && Step() > step) || !Tutorial().Running()) return;
            Answer();
        }
        std::string shown;
        for (const support::ScreenControl& control : player.Look().controls) shown += " '" + control.name + "'";
        FAIL() << "the tutorial is stuck at step " << Step() << "; controls shown:" << shown;
    }
    void PlayToTheEnd() {
        PlayTo(-1);
        ASSERT_FALSE(Tutorial().Running());
        player.Wait("Tutorial Complete");
    }
    bool ControlShown(const std::string& name) {
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.name == name || control.caption == name) return true;
        }
        return false;
    }
    engine::Object& Camera() { return ui::CastleCamera()->Owner(); }
    // The city answers taps as outside the tutorial: the stronghold opens its screen. A screen the player opened
    // before skipping stays open, as it would outside the tutorial, and so do the barracks and the map: the
    // player leaves them first, and comes home to the view the city started with.
    void ExpectAPlayableCity() {
        player.Advance(std::chrono::seconds(6));
        for (int out = 0; out < 4; ++out) {
            if (ControlShown("BarracksBack")) {
                player.Tap("BarracksBack");
            } else if (ControlShown("City")) {
                player.Tap("City");
            } else {
                break;
            }
            player.Advance(std::chrono::seconds(4));
        }
        if (ControlShown("Back")) player.TapTopBack();
        EXPECT_EQ(Camera().Parent(), cityRig_) << "the camera is home in the city";
        EXPECT_EQ(Camera().LocalPosition(), cityView_) << "at the view the city started with";
        player.Tap("Stronghold");
        EXPECT_TRUE(Shown("Upgrade")) << "a tap on the stronghold opens it";
    }
    // Where the city's camera hangs when the world is entered, before the tutorial moves it.
    void NoteTheCityView() {
        cityRig_ = Camera().Parent();
        cityView_ = Camera().LocalPosition();
    }
    // After the whole tutorial every building and plot it switched takes taps again, not only the stronghold.
    void ExpectEveryPlaceTakesTaps() {
        const struct {
            std::string tap;
            std::string opens;
        } places[] = {{PlotOf("Farm"), "Upgrade"}, {"Barracks", "EnterBarracks"}, {PlotOf(""), "Barracks"}};
        for (const auto& place : places) {
            SCOPED_TRACE(place.tap);
            ASSERT_FALSE(place.tap.empty());
            while (ControlShown("Back")) player.TapTopBack();
            player.Tap(place.tap);
            EXPECT_TRUE(Shown(place.opens) || ControlShown(place.opens)) << "the tap opens its screen";
        }
        // The barracks' boards and windows, shown only after their steps began, take taps too.
        while (ControlShown("Back")) player.TapTopBack();
        player.Tap("Barracks", "EnterBarracks", "Infantry");
        player.Advance(std::chrono::seconds(3));
        player.Tap("TierWindow1");
        EXPECT_TRUE(ControlShown("Train")) << "the first window opens its training";
    }
    // The plot the first building of this name stands on, or with "" the first empty town plot.
    static std::string PlotOf(const std::string& building) {
        for (const auto& [id, plot] : city::BuildingManager::instance->plotDataDic) {
            const city::PlotElement3D* element = plot != nullptr ? plot->plotElement.TryGet() : nullptr;
            if (element == nullptr || !element->Owner().ActiveInHierarchy()) continue;
            const bool empty = !plot->isOccupied && element->buildingTypeEnum == EnumData::BuildingType::Urban;
            if (building.empty()
                    ? empty
                    : plot->isOccupied && plot->placedBuildingInfo && plot->placedBuildingInfo->building_id == building)
                return id;
        }
        return {};
    }
    bool ServerHeard(const std::string& path) {
        return server.Control().Get("/control/requests?since=0").body.find("\"path\":\"" + path + "\"") !=
               std::string::npos;
    }

    int lastPicture_ = -2;
    const engine::Object* cityRig_ = nullptr;
    glm::vec3 cityView_{0.0f};
    support::LocalServer server{{.tutorialSeen = false}};
    support::Player player{{.serverUrl = server.Url(), .serverControl = true}};
};

TEST_F(TutorialJourney, TheNewcomerPlaysItThroughByTheArrowAndEndsInAPlayableCity) {
    player.Login("new@varnholt.test", "varnholt");
    NoteTheCityView();
    ASSERT_TRUE(Tutorial().Running());
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(Shown("Welcome to Varnholt")) << "the first step greets the player";
    PlayToTheEnd();
    EXPECT_TRUE(ServerHeard("/api/auth/updatetutorialshowbool"));
    ExpectAPlayableCity();
    ExpectEveryPlaceTakesTaps();
}

TEST_F(TutorialJourney, AFreshSignUpPlaysItThroughToo) {
    player.PlayUntil([this] { return Shown("Sign In"); }, "the login screen");
    player.Tap("Sign Up");
    player.Type("you@example.com", "hild@varnholt.test");
    player.Type("Your name in the kingdom", "Hild");
    player.Type("Choose a password", "longbow");
    player.Type("Once more", "longbow");
    player.Tap("Register", "YES");
    player.Tap("Ok");
    player.Login("hild@varnholt.test", "longbow");
    NoteTheCityView();
    ASSERT_TRUE(Tutorial().Running());
    PlayToTheEnd();
    ExpectAPlayableCity();
}

// Each row: a step to reach, the checkpoint reached last, and the one a restart there resumes at: the last one
// reached before the player's last successful action, which is when the server hears of it. The claim of the
// quest's reward saves nothing: a restart after it replays the quest steps with nothing left to claim.
TEST_F(TutorialJourney, ARestartResumesAtTheLastCheckpointTheServerHeardOf) {
    player.Login("new@varnholt.test", "varnholt");
    NoteTheCityView();
    struct Row {
        int reach;
        int checkPoint;
        int resumesAt;
    };
    for (const Row row : {Row{7, 5, 5}, Row{16, 13, 13}, Row{30, 28, 18}, Row{33, 32, 18}}) {
        SCOPED_TRACE(row.reach);
        PlayTo(row.reach);
        ASSERT_EQ(Step(), row.reach);
        EXPECT_EQ(Tutorial().checkPointIndex, row.checkPoint);
        player.Restart();
        player.Login("new@varnholt.test", "varnholt");
        NoteTheCityView();
        ASSERT_TRUE(Tutorial().Running());
        EXPECT_EQ(Step(), row.resumesAt) << "a checkpoint runs again after a restart";
        EXPECT_TRUE(Tutorial().nextButton->Owner().ActiveInHierarchy()) << "and it can always go on";
    }
    // The reward claimed before the last restart stands for the player's last one: with nothing left to claim
    // the quest screen is never opened, and its way back is no step.
    PlayTo(28);
    progression::QuestManager::instance->SetQuestIconAnimation(false);
    PlayToTheEnd();
    ExpectAPlayableCity();
}

// Also in the barracks and on the map: the camera stays on their rigs until the player leaves them.
TEST_F(TutorialJourney, SkipAtAnyPointLeavesAPlayableCity) {
    for (const int at : {0, 3, 9, 22, 34}) {
        SCOPED_TRACE(at);
        if (at > 0) {
            server.Control().Post("/control/tutorial", R"({"user":"new@varnholt.test","shown":false,"step":0})");
            player.Restart();
        }
        player.Login("new@varnholt.test", "varnholt");
        NoteTheCityView();
        ASSERT_TRUE(Tutorial().Running());
        PlayTo(at);
        while (Tutorial().Blocking()) player.Advance(std::chrono::seconds(1));
        const engine::Object* rig = Camera().Parent();
        const glm::vec3 place = Camera().LocalPosition();
        player.Tap("TutorialSkip");
        EXPECT_FALSE(Tutorial().Running());
        // Away from the city the view stays where it is, and the city's toast waits for the city's screens.
        if (rig != cityRig_)
            EXPECT_EQ(Camera().LocalPosition(), place) << "the view stays";
        else
            player.Wait("Tutorial Complete");
        ExpectAPlayableCity();
        player.Tap("Back");
    }
}

TEST_F(TutorialJourney, APlayerWhoHasSeenItGetsNoTutorial) {
    server.Control().Post("/control/tutorial", R"({"user":"new@varnholt.test","shown":true,"step":0})");
    player.Login("new@varnholt.test", "varnholt");
    player.Advance(std::chrono::seconds(2));
    EXPECT_FALSE(Tutorial().Started());
    EXPECT_FALSE(Shown("Welcome to Varnholt"));
    player.Tap("Stronghold");
    EXPECT_TRUE(Shown("Upgrade"));
}

}  // namespace
