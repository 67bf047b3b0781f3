// The driver itself, played against a small screen made for it and against the gallery.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "app/client/client_host.h"
#include "engine/base/heap_counter.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/net/web_request.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"
#include "platform/storage/preferences.h"
#include "support/child_client.h"
#include "support/gallery_content.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/second_client.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A screen with what a tap must tell apart: a plain button, a hidden one, one under a popup's backdrop, a long
// list and a text field. Clicks are counted by caption.
struct TestScreen {
    // Counts are kept in the test's own object, not in the client's world, so they add up across a
    // restart. Reading a caption that was never clicked through operator[] gives 0.
    std::map<std::string, int> clicks;
    std::string typed;

    // The returned function captures this screen by pointer, as do the callbacks it builds, so the
    // screen must outlive the player that runs them.
    std::function<void(app::ClientHost&)> Content() {
        return [this](app::ClientHost& host) {
            host.Engine().GetWorld().RegisterScene(0, "test", [this](engine::Scene& scene) { Build(scene); });
            host.Engine().GetWorld().LoadScene(0);
        };
    }

    // The callback holds its own copy of the caption, because it runs long after the reference
    // parameter is gone. Positions count from the top centre of the canvas, so a negative y lies
    // below the edge.
    engine::Button& Button(engine::Object& parent, const std::string& caption, glm::vec2 at) {
        engine::Button& button = engine::MakeButton(parent, caption, [this, caption] { ++clicks[caption]; });
        engine::RectOf(button.Owner()).Place({0.5f, 1.0f}, {400.0f, 140.0f}, at);
        return button;
    }

    void Build(engine::Scene& scene) {
        engine::Object& root = scene.CreateRoot("Screen");
        engine::MakeCanvas(root);
        Button(root, "Open", {-260.0f, -120.0f});
        // Built and wired like the others and only then switched off, so a tap that ignored the
        // inactive state would show up in its count.
        Button(root, "Hidden", {260.0f, -120.0f}).Owner().SetActive(false);
        engine::InputField& field = engine::MakeInputField(root, "Name", "Name Field");
        engine::RectOf(field.Owner()).Place({0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -300.0f});
        // The whole text is assigned on each change, so this holds what the field last contained,
        // not a log of keystrokes.
        field.onValueChanged.Add([this](const std::string& text) { typed = text; });
        engine::ScrollList list = engine::MakeScrollList(root);
        engine::RectOf(list.view->Owner()).Place({0.5f, 0.5f}, {900.0f, 700.0f}, {0.0f, -200.0f});
        // Thirty rows of 132 units need at least 3960 units in a view 700 high. Row 12 has eleven
        // rows above it, 1452 units, so it starts well outside the view and can only be tapped
        // after a drag.
        for (int i = 1; i <= 30; ++i) {
            engine::Button& row = engine::MakeButton(list.content->Owner(), "Row " + std::to_string(i),
                                                     [this, i] { ++clicks["Row " + std::to_string(i)]; });
            engine::RectOf(row.Owner()).sizeDelta = {880.0f, 132.0f};
        }
        // A popup's backdrop over the lower half covers the list and whatever lies there.
        engine::Object& popup = scene.CreateRoot("Popup");
        // The popup has its own canvas, given 10, so its backdrop lies over the root canvas even
        // where a root button is created later, as "Covered" is.
        engine::MakeCanvas(popup, 10);
        engine::Image& backdrop = engine::MakeColorRect(popup, {0.05f, 0.09f, 0.24f, 0.6f}, "Backdrop");
        engine::RectOf(backdrop.Owner()).Place({0.5f, 0.0f}, {1080.0f, 300.0f});
        // The helper places the button at the top, and the next line moves it to the bottom edge.
        // At 80 units up and 140 high, it lies wholly within the backdrop's 300 units.
        engine::Button& covered = Button(root, "Covered", {0.0f, 0.0f});
        engine::RectOf(covered.Owner()).Place({0.5f, 0.0f}, {400.0f, 140.0f}, {0.0f, 80.0f});
    }
};

class DriverTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the player can still be asked for its frames.
    void TearDown() override { RecordProperty("frames", static_cast<int>(player.Frames())); }

    // The order of these three members matters: the player is built from the server's address and
    // the screen's content, and, being last, is destroyed first, while both still exist.
    support::LocalServer server;
    TestScreen screen;
    support::Player player{{.serverUrl = server.Url(), .serverControl = true, .content = screen.Content()}};
};

TEST_F(DriverTest, TapsGoThroughTheHitTestAndRefuseHiddenOrCoveredTargets) {
    // Several targets in one call are tapped in turn, so naming the button twice gives two clicks.
    player.Tap("Open", "Open");
    EXPECT_EQ(screen.clicks["Open"], 2);
    EXPECT_THROW(player.Tap("Hidden"), support::DriverError);
    EXPECT_THROW(player.Tap("Covered"), support::DriverError);
    EXPECT_THROW(player.Tap("Nowhere"), support::DriverError);
    // A throw alone would not prove the refusal: the click could have landed first. The sum of 0
    // shows that neither callback ran.
    EXPECT_EQ(screen.clicks["Hidden"] + screen.clicks["Covered"], 0);
    EXPECT_EQ(engine::FaultCount(), 0);
}

TEST_F(DriverTest, DragsAListToBringARowIntoViewAndTypesIntoAField) {
    const auto rows = player.Texts();
    EXPECT_THAT(rows, Contains("Row 1"));
    EXPECT_THAT(rows, ::testing::Not(Contains("Row 12")));
    // The row is out of view, so the tap below has to drag first. The comparison is to the
    // millisecond, so frames played for the drag must leave no trace in the clock.
    const std::int64_t wall = player.Clock().UnixMillis();
    player.Tap("Row 12");
    EXPECT_EQ(screen.clicks["Row 12"], 1);
    EXPECT_EQ(player.Clock().UnixMillis(), wall) << "the drag let the client's clock run ahead of the server's";
    player.Type("Name Field", "Sir Reginald");
    EXPECT_EQ(screen.typed, "Sir Reginald");
    // Typing replaces the old text: a driver that appended would leave "Sir ReginaldAda".
    player.Type("Name Field", "Ada");
    EXPECT_EQ(screen.typed, "Ada");
}

TEST_F(DriverTest, LookListsTextsAndControlsWithTheirRectangles) {
    const support::ScreenContents look = player.Look();
    const auto open = std::find_if(look.controls.begin(), look.controls.end(),
                                   [](const support::ScreenControl& c) { return c.caption == "Open"; });
    // Stops the test here if the button is not listed, as the lines below dereference the
    // iterator.
    ASSERT_NE(open, look.controls.end());
    EXPECT_EQ(open->kind, "button");
    // 400 x 140 canvas units on a 720-pixel-wide screen (1080 units).
    EXPECT_NEAR(open->rect.width, 400.0f * 720 / 1080, 1.0f);
    // 140 units come to about 93.3 pixels and the width of 400 to about 266.7; one pixel of
    // tolerance absorbs rounding.
    EXPECT_NEAR(open->rect.height, 140.0f * 720 / 1080, 1.0f);
    EXPECT_GT(open->rect.y, 0.0f);
    // Feeding the listed rectangle back into a tap shows that both use the same screen
    // coordinates.
    player.TapAt(open->rect.Center());
    EXPECT_EQ(screen.clicks["Open"], 1);
}

TEST_F(DriverTest, AdvanceMovesTheServersClockAndTheClientsTogether) {
    auto serverNow = [&] {
        const std::string body = server.Control().Get("/control/time").body;
        // The searched key, with its quotes and colon, is 6 characters long, so the number starts
        // right after it; stoll stops at the first character that is not a digit.
        return std::stoll(body.substr(body.find("\"now\":") + 6));
    };
    const long long serverBefore = serverNow();
    const std::int64_t clientBefore = player.Clock().UnixMillis();
    // The two clocks need only agree on the second at the start; the distance each one moves is
    // checked to the millisecond below.
    EXPECT_EQ(clientBefore / 1000, serverBefore / 1000);
    const std::int64_t frames = player.Frames();
    player.Advance(std::chrono::seconds(3));
    EXPECT_EQ(serverNow() - serverBefore, 3000);
    EXPECT_EQ(player.Clock().UnixMillis() - clientBefore, 3000);
    // Time is played through and not jumped over: 3 seconds must bring at least 3 frames.
    EXPECT_GE(player.Frames() - frames, 3);
}

TEST_F(DriverTest, SettleWaitsForTheEnginesOwnRequests) {
    // The delay on every path keeps the request open when Settle begins; a quick answer could
    // otherwise hide a Settle that does not wait.
    server.Control().Post("/control/fault", R"({"path":"*","mode":"delay","ms":300})");
    auto request = engine::WebRequest::Get(server.Url() + "api/nothing");
    request->Send();
    player.Settle();
    // Done means only that the request has ended, whatever the server answered.
    EXPECT_TRUE(request->IsDone());
}

TEST_F(DriverTest, RestartBuildsANewClientOnTheSameDataFolderAndSecrets) {
    player.Secrets().Store("credential");
    player.Host().Preferences().SetInt("music", 7);
    // The folder and the frame count are taken as copies, since the restart replaces the host they
    // come from.
    const auto folder = player.Host().DataFolder();
    player.Tap("Open");
    const std::uint64_t framesBefore = player.Host().Engine().Time().frameCount;
    player.Restart();
    // A new engine counts its frames from the start.
    EXPECT_LT(player.Host().Engine().Time().frameCount, framesBefore);
    EXPECT_EQ(player.Host().DataFolder(), folder);
    EXPECT_EQ(player.Host().Secrets().Lookup(), "credential");
    EXPECT_EQ(player.Host().Preferences().GetInt("music"), 7);
    player.Tap("Open");
    // One click from the client before the restart and one from the client after it.
    EXPECT_EQ(screen.clicks["Open"], 2);
}

// A 3D scene: what a finger on a camera's view touches, as the game would find it from the touch.
class TouchedObject final : public engine::Component {
public:
    // Keeps a reference to the caller's list, so that list must outlive the scene.
    explicit TouchedObject(std::vector<std::string>& touched) : Component(engine::kUpdatePhase), touched_(touched) {}
    void Update() override {
        auto* camera = engine::GetWorld().FindByName("Camera")->GetComponent<engine::Camera>();
        for (const engine::Touch& touch : app_->Input().Touches()) {
            // A touch lasts several frames; counting only its first phase records one entry for
            // each tap.
            if (touch.phase != engine::TouchPhase::Began) continue;
            if (const auto hit = engine::Physics::RaycastFromScreen(*camera, touch.position)) {
                touched_.push_back(hit->object.TryGet()->Name());
            }
        }
    }
    // Set by the scene's builder right after the component is added; Update dereferences it
    // without a check.
    app::ClientHost* app_ = nullptr;

private:
    std::vector<std::string>& touched_;
};

TEST(DriverWorld, TapsAnObjectThroughItsColliderAndRefusesOneOutOfReach) {
    std::vector<std::string> touched;
    auto content = [&touched](app::ClientHost& host) {
        host.Engine().GetWorld().RegisterScene(0, "world", [&touched, &host](engine::Scene& scene) {
            engine::Object& camera = scene.CreateRoot("Camera");
            camera.AddComponent<engine::Camera>();
            // From z = -30 the camera has the first box 30 units in front of it and the one at z =
            // -60 as far behind it, so only the first can be touched.
            camera.SetLocalPosition({0.0f, 0.0f, -30.0f});
            auto box = [&scene](const char* name, glm::vec3 at) {
                engine::Object& object = scene.CreateRoot(name);
                object.SetLocalPosition(at);
                object.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
            };
            box("Well", {0.0f, 0.0f, 0.0f});
            box("Behind", {0.0f, 0.0f, -60.0f});
            scene.CreateRoot("Finger").AddComponent<TouchedObject>(touched).app_ = &host;
        });
        host.Engine().GetWorld().LoadScene(0);
    };
    // Declared after the list and the content, so the player is gone before the list that its
    // scene writes to.
    support::Player player({.size = {600, 1000}, .content = content});
    // The camera has the screen's size before a frame is drawn.
    const auto* camera = player.Host().Engine().GetWorld().FindByName("Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->ScreenSize(), glm::ivec2(600, 1000));
    player.Tap("Well");
    EXPECT_THAT(touched, ::testing::ElementsAre("Well"));
    try {
        // Caught by hand rather than with EXPECT_THROW, because the reason matters too: the object
        // exists but cannot be reached, which differs from a name that is not found.
        player.Tap("Behind");
        ADD_FAILURE() << "a tap behind the camera went through";
    } catch (const support::DriverError& error) {
        EXPECT_THAT(error.what(), HasSubstr("out of reach"));
    }
}

TEST(DriverSecondClient, AnswersOverPipes) {
    support::LocalServer server;
    support::ChildClient second({"--server", server.Url(), "--control", "--page", "kit"});
    EXPECT_THAT(second.Send("look"), HasSubstr("\"ok\":true,\"texts\":[{\"text\":"));
    EXPECT_THAT(second.Send("tap Cancel"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(second.Send("tap Nowhere"), HasSubstr("{\"ok\":false,\"error\":"));
    // A failed command is answered, not fatal: the same child still serves the two commands that
    // follow, and reports no faults after both failures.
    EXPECT_THAT(second.Send("login new@varnholt.test varnholt"), HasSubstr("\"ok\":false"));
    EXPECT_THAT(second.Send("advance 2"), HasSubstr("{\"ok\":true"));
    EXPECT_THAT(second.Send("stats"), HasSubstr("\"faults\":0"));
}

// The second client in a journey's terms: its first shown text is found again by `shown`, a word with quotes and
// spaces stays one word, and a failed step throws with the child's reason.
TEST(DriverSecondClient, ReadsItsScreenAndThrowsOnAFailedStep) {
    support::LocalServer server;
    support::SecondClient second(server.Url());
    const std::vector<std::string> texts = second.Texts();
    // Guards the calls to front() below, which are undefined on an empty list.
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(second.Shown(texts.front())) << texts.front();
    EXPECT_FALSE(second.Shown("it's not \"here\" at all"));
    try {
        second.Tap("it's nowhere");
        ADD_FAILURE() << "a tap on nothing went through";
    } catch (const support::DriverError& error) {
        EXPECT_THAT(error.what(), HasSubstr("nothing called 'it's nowhere' is shown"));
    }
    EXPECT_THROW(second.TapTopBack(), support::DriverError) << "the sign-in has no back button";
    EXPECT_EQ(second.Faults(), 0);
}

// Each page of the gallery, left alone: its idle frames allocate nothing. The kit page with its popup closed.
class DriverGalleryPage : public ::testing::TestWithParam<const char*> {};

TEST_P(DriverGalleryPage, AnIdleFrameHasNoFaultAndAllocatesNothing) {
    const std::string page = GetParam();
    support::Player player({.content = support::GalleryContent(page)});
    // The kit page opens with its popup, which has to be closed before the idle frame is measured.
    if (page == "kit") player.Tap("Cancel");
    const support::PlayerStats stats = player.Stats();
    EXPECT_EQ(stats.faults, 0);
    // The number means something only in a build that counts heap allocations, so other builds
    // skip this check.
    if (engine::HeapCounting()) EXPECT_EQ(stats.frameAllocations, 0);
    // Shows that the page was really built and drawn; an empty scene would pass the allocation
    // check for nothing.
    EXPECT_GT(stats.objects, 100);
    EXPECT_GT(stats.drawCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, DriverGalleryPage, ::testing::Values("kit", "widgets"));

}  // namespace
