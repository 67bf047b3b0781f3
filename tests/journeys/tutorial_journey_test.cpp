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
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "progression/quests/quest_manager.h"
#include "progression/tutorial/image_translation.h"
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
        if (checkArrow_ && target != nullptr && !tutorial.Blocking()) ExpectTheArrowOn(*target);
        if (tutorial.Blocking() || (target == nullptr && !next)) {
            player.Advance(std::chrono::seconds(1));
        } else if (target != nullptr && tutorial.CurrentStep()->tutorialObject.isInWorld) {
            player.Tap(target->Name());
        } else {
            player.TapObject(target != nullptr ? *target : tutorial.nextButton->Owner());
        }
    }
    // The arrow is shown and its tip stands on the step's target, or beside it (within a third of its own
    // size): a building or board of the city by the screen rectangle of its colliders, a control by its own.
    void ExpectTheArrowOn(const engine::Object& target) {
        TutorialManager& tutorial = Tutorial();
        const int step = Step();
        if (step == arrowChecked_) return;
        const auto* arrow = tutorial.imageTranslationObject.TryGet();
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(arrow->Owner().ActiveInHierarchy()) << "step " << step << " points at nothing";
        const auto& rect = arrow->Owner().Require<engine::RectTransform>();
        const engine::Canvas* canvas = nullptr;
        for (const engine::Object* at = &arrow->Owner(); at != nullptr; at = at->Parent()) {
            if (const auto* found = at->GetComponent<engine::Canvas>()) canvas = found;
        }
        ASSERT_NE(canvas, nullptr);
        const engine::UiRect& area = rect.Rect();
        const glm::vec2 pivot = area.min + area.size * rect.pivot;
        const glm::vec2 tipOnCanvas(rect.ToCanvas() * glm::vec4(pivot, 0.0f, 1.0f));
        const glm::vec2 tip(canvas->CanvasToPixels() * glm::vec4(tipOnCanvas, 0.0f, 1.0f));
        const float beside = glm::length(glm::vec2(canvas->CanvasToPixels() * glm::vec4(area.size, 0.0f, 0.0f))) / 3.0f;

        glm::vec2 lo(1e9f), hi(-1e9f);
        if (tutorial.CurrentStep()->tutorialObject.isInWorld) {
            const engine::Camera* eye = arrow->cameraObject.TryGet();
            ASSERT_NE(eye, nullptr);
            std::vector<engine::Collider*> colliders;
            target.GetComponentsInChildren(colliders);
            for (const engine::Collider* collider : colliders) {
                if (!collider->Enabled()) continue;
                const engine::Bounds box = collider->WorldBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                          (corner & 4) ? box.max.z : box.min.z);
                    const glm::vec3 screen = eye->WorldToScreen(point);
                    if (screen.z <= 0.0f) continue;
                    lo = glm::min(lo, glm::vec2(screen));
                    hi = glm::max(hi, glm::vec2(screen));
                }
            }
        } else {
            const auto* own = target.GetComponent<engine::RectTransform>();
            ASSERT_NE(own, nullptr);
            glm::vec2 corners[4];
            own->CanvasCorners(corners);
            for (const glm::vec2& corner : corners) {
                const glm::vec2 pixel(canvas->CanvasToPixels() * glm::vec4(corner, 0.0f, 1.0f));
                lo = glm::min(lo, pixel);
                hi = glm::max(hi, pixel);
            }
        }
        ASSERT_LE(lo.x, hi.x) << "step " << step << ": " << target.Name() << " is nowhere on the screen";
        const glm::vec2 nearest = glm::clamp(tip, lo, hi);
        EXPECT_LE(glm::length(tip - nearest), beside)
            << "step " << step << ": the arrow's tip at (" << tip.x << ", " << tip.y << ") is not at " << target.Name()
            << " (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << ")";
        arrowChecked_ = step;
        ++arrowsChecked_;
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

    bool checkArrow_ = false;
    int arrowChecked_ = -2;
    int arrowsChecked_ = 0;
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
    int targets = 0;
    for (const auto& step : Tutorial().tutorialDataUnitList)
        if (step.tutorialObject.find || step.tutorialObject.goToIndicate.Alive()) ++targets;
    checkArrow_ = true;
    PlayToTheEnd();
    EXPECT_EQ(arrowsChecked_, targets) << "every step with a target pointed at it";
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
