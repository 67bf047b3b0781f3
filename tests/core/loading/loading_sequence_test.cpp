// The start-up queue under the loading bar: how far each task eases the bar, in which frame a task ends, the
// socket task, the first task with no saved account, and the download bar of the tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/data/game_statics_manager.h"
#include "core/loading/loading_manager.h"
#include "core/loading/progress_bar_script.h"
#include "core/support/pipeline_fixture.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"

namespace {

using core::LoadingManager;
using core::StartupStep;
using core::StartupTask;

constexpr int kTasks = 51;

// The loading scene with its bar and texts, and a queue of rows whose operations and flags the test plays.
class LoadingSequenceTest : public core_test::PipelineTest {
protected:
    LoadingSequenceTest() {
        core::GameStaticsManager::Tables().clear();
        // The version list names no table, so the static phase ends at once and hands over to the queue.
        StringConstants::PRODUCTION_BASE_URL =
            peer->Http("/answer?body=" + engine::UrlEncode(R"({"success":true,"data":[]})") + "&path=");
        engine::World& world = loop.engine.GetWorld();
        world.RegisterScene(0, "Loading", [this](engine::Scene& scene) {
            engine::Object& root = scene.CreateRoot("Loading");
            status = &engine::MakeWidget(root, "Status").Owner().AddComponent<engine::Label>();
            percent = &engine::MakeWidget(root, "Percent").Owner().AddComponent<engine::Label>();
            fill = &engine::MakeWidget(root, "Fill").Owner().AddComponent<engine::Image>();
            fill->fillAmount = 0.0f;
            auto& manager = root.AddComponent<LoadingManager>();
            manager.progressStatusText = status.TryGet();
            manager.progressPercentageText = percent.TryGet();
            manager.loadingFillImage = fill.TryGet();
        });
        world.RegisterScene(1, "Login", [](engine::Scene& scene) { scene.CreateRoot("Login"); });
        world.RegisterScene(2, "Gameplay", [](engine::Scene& scene) { scene.CreateRoot("Gameplay"); });
        done.assign(kTasks + 2, false);
        calls.assign(kTasks + 2, 0);
        calledIn.assign(kTasks + 2, -1);
        statuses.reserve(kTasks + 2);
        for (int k = 0; k <= kTasks + 1; ++k) statuses.push_back("Task " + std::to_string(k) + "...");
    }
    ~LoadingSequenceTest() override { LoadingManager::Table().clear(); }

    // Row k: a fetch that ends when the test sets done[k].
    StartupTask Fetch(int k, StartupStep step = StartupStep::Fetch) {
        return {"Fetch",
                "FetchCor",
                statuses[k],
                "Fetch Timed Out!",
                step,
                [this, k] {
                    ++calls[k];
                    calledIn[k] = loop.engine.Time().frameCount;
                },
                [this, k] { return static_cast<bool>(done[k]); }};
    }
    static StartupTask Own(StartupStep step, std::string_view text) {
        return {"Own", "OwnCor", text, "Own Timed Out!", step, {}, {}};
    }

    // Loads the loading scene and plays until the static phase has started the queue.
    void StartLoading() {
        loop.engine.GetWorld().LoadScene(0);
        ASSERT_TRUE(loop.RunUntil([] {
            const LoadingManager* manager = LoadingManager::instance.TryGet();
            return manager != nullptr && manager->totalTaskCount > 0;
        })) << "the static phase never started the queue";
    }
    LoadingManager& Manager() { return LoadingManager::instance.Get(); }
    // Frames until `until` holds, noting every status line shown; false after `limit` frames.
    bool Play(const std::function<bool()>& until, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (until()) return true;
            loop.Frame();
            if (const engine::Label* line = status.TryGet()) seen.insert(line->Text());
        }
        return until();
    }
    float Fill() const { return fill.TryGet() != nullptr ? fill.TryGet()->fillAmount : -1.0f; }
    std::string Percent() const { return percent.TryGet() != nullptr ? percent.TryGet()->Text() : "(gone)"; }
    std::string Status() const { return status.TryGet() != nullptr ? status.TryGet()->Text() : "(gone)"; }
    // The bar's aim while task k runs: 1 - remaining / total, as the manager reckons it.
    static float Aim(int k) { return 1.0f - static_cast<float>(kTasks - k) / static_cast<float>(kTasks); }
    bool Runs(int k) { return Manager().Running() == &LoadingManager::Table()[k - 1]; }

    engine::Handle<engine::Label> status;
    engine::Handle<engine::Label> percent;
    engine::Handle<engine::Image> fill;
    std::vector<char> done;
    std::vector<int> calls;
    std::vector<std::int64_t> calledIn;
    std::vector<std::string> statuses;
    std::set<std::string> seen;
};

TEST_F(LoadingSequenceTest, EachTaskEasesTheBarTowardsItsShareAndTheWorldComesASecondAfterTheFullBar) {
    LoadingManager::Table().push_back(Fetch(1));
    LoadingManager::Table().push_back(Own(StartupStep::LoadGameplayScene, "Loading world..."));
    for (int k = 3; k <= kTasks; ++k) LoadingManager::Table().push_back(Fetch(k));
    StartLoading();
    EXPECT_EQ(Manager().totalTaskCount, kTasks);

    // Task 1's share, 1/51, is below the threshold: the bar stands and the percentage is untouched.
    Play([] { return false; }, 30);
    EXPECT_TRUE(Runs(1));
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Percent(), "");

    // Task 2 follows the scene's load to exactly its aim.
    done[1] = true;
    ASSERT_TRUE(Play([&] { return Runs(3); }));
    EXPECT_EQ(Fill(), Aim(2));
    EXPECT_EQ(Percent(), "4%");
    EXPECT_TRUE(seen.contains("Loading world...0%")) << "the load's own progress is shown";
    EXPECT_TRUE(seen.contains("Loading world...100%"));

    // Task 3 aims one share further, within the threshold: nothing moves.
    Play([] { return false; }, 30);
    EXPECT_EQ(Fill(), Aim(2));

    // Task 4 lags two shares: its easing moves the bar and stops less than the threshold short.
    done[3] = true;
    Play([] { return false; }, 120);
    EXPECT_TRUE(Runs(4));
    EXPECT_GT(Fill(), Aim(2));
    EXPECT_LT(Fill(), Aim(4));
    EXPECT_LT(Aim(4) - Fill(), 0.02f);
    EXPECT_EQ(Percent(), std::to_string(std::lround(Fill() * 100.0f)) + "%") << "it may lag one step";

    // One task a frame: the bar never passes the aim of the task that runs.
    for (int k = 4; k < kTasks; ++k) {
        done[k] = true;
        loop.Frame();
        ASSERT_TRUE(Runs(k + 1));
        ASSERT_LE(Fill(), Aim(k + 1)) << "task " << k + 1;
    }
    EXPECT_NE(Percent(), "100%");

    // The last completes the bar; a second of real time later the world is entered, though game time stands.
    done[kTasks] = true;
    ASSERT_TRUE(Play([&] { return Fill() == 1.0f; }));
    EXPECT_EQ(Percent(), "100%");
    loop.engine.Time().timeScale = 0.0f;
    int frames = 0;
    while (!Manager().loadingBarFull && frames < 200) {
        loop.Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2) << "one second at sixty frames a second";
    ASSERT_TRUE(Play([] { return core::DashboardManager::instance().isMainLoadingComplete; }, 2));
    EXPECT_EQ(Status(), "Entering world...");
    EXPECT_TRUE(core::DashboardManager::instance().isMainLoadingComplete);
    ASSERT_TRUE(Play([&] { return loop.engine.GetWorld().FindScene(0) == nullptr; }));
    EXPECT_NE(loop.engine.GetWorld().FindScene(2), nullptr) << "the gameplay scene remains";
}

TEST_F(LoadingSequenceTest, ATaskEndsInTheFrameItsFlagIsSeenAndTheNextStartsThere) {
    done[1] = true;
    done[3] = true;
    LoadingManager::Table() = {Fetch(1), Fetch(2, StartupStep::NoWait), Fetch(3), Fetch(4), Fetch(5)};
    StartLoading();
    // Flags already true, and a task that waits for nothing, pass within the frame the queue started in.
    EXPECT_TRUE(Runs(4));
    EXPECT_EQ(calledIn[2], calledIn[1]);
    EXPECT_EQ(calledIn[4], calledIn[1]);
    EXPECT_EQ(Status(), statuses[4]);
    loop.Frame();
    loop.Frame();
    EXPECT_EQ(calls[5], 0);
    done[4] = true;
    loop.Frame();
    EXPECT_EQ(calls[5], 1);
    EXPECT_EQ(calledIn[5], loop.engine.Time().frameCount) << "the next task starts in the frame the flag is seen";
    EXPECT_EQ(std::vector<int>(calls.begin() + 1, calls.begin() + 6), std::vector<int>({1, 1, 1, 1, 1}));
}

TEST_F(LoadingSequenceTest, TheSocketTaskWaitsForThisRunsConfirmationAndDisarmsItsTimeOut) {
    core::DashboardManager& dashboard = core::DashboardManager::instance();
    dashboard.isConnectedToSocket = true;  // left from the run before a reload
    int opened = 0;
    LoadingManager::Table() = {{"GetSetConnectToSocket",
                                "GetSetConnectToSocketCor",
                                "GetConnected to from server...",
                                "Getting socket connection Timed Out!",
                                StartupStep::ConnectSocket,
                                [&] { ++opened; },
                                {}},
                               Fetch(2)};
    StartLoading();
    Play([] { return false; }, 60);
    EXPECT_TRUE(Runs(1)) << "a flag from the last run ends nothing";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Status(), "GetConnected to from server...");
    dashboard.isConnectedToSocket = true;
    loop.Frame();
    EXPECT_TRUE(Runs(2));
    // Past the pipeline's time-out: the routine that the task armed was stopped with it.
    for (int i = 0; i < static_cast<int>(dashboard.apiTimeOutDuration * 60.0f) + 120; ++i) loop.Frame();
    EXPECT_FALSE(popups->InfoShown());
    EXPECT_EQ(loop.engine.Time().timeScale, 1.0f);
}

TEST_F(LoadingSequenceTest, WithNoSavedAccountTheLoginSceneWaitsAndAManualLoginStartsAFreshQueue) {
    SaveAccount(false);
    LoadingManager::Table() = {
        {"AuthenticateUser",
         "AuthenticateUserCor",
         "Authenticating account... for user",
         "Authentication Timed Out!",
         StartupStep::AuthenticateUser,
         {},
         [] { return false; }},
        Own(StartupStep::AuthenticationSuccess, "Authenticating account..."),
        Own(StartupStep::LoadGameplayScene, "Loading world..."),
    };
    for (int k = 4; k <= kTasks + 1; ++k) LoadingManager::Table().push_back(Fetch(k));
    StartLoading();
    ASSERT_TRUE(Play([&] { return loop.engine.GetWorld().FindScene(1) != nullptr; }));
    Play([] { return false; }, 30);
    EXPECT_EQ(Manager().Running(), nullptr) << "the queue stops";
    EXPECT_EQ(Manager().Remaining(), static_cast<std::size_t>(kTasks - 1));
    EXPECT_EQ(Status(), "Authenticating account... for user");
    EXPECT_EQ(Fill(), 0.0f) << "the first share is below the easing's threshold";

    Manager().MegaInit(true);
    EXPECT_EQ(Status(), "Authenticating account...");
    EXPECT_EQ(Manager().totalTaskCount, kTasks);
    ASSERT_TRUE(Play([&] { return Runs(4); }));
    EXPECT_EQ(loop.engine.GetWorld().FindScene(1), nullptr) << "the login scene went";
    EXPECT_NE(loop.engine.GetWorld().FindScene(2), nullptr);
    EXPECT_EQ(calls[4], 1);
}

// The download bar: whatever its speed, it ends exactly on its target, showing the last moving step's percentage
// taken upwards.
TEST(ProgressBarScriptTest, TheFillEndsOnItsTargetAndShowsTheLastMovingStepRoundedUp) {
    struct Case {
        int total;
        int begun;
        float speed;  // fill per second
        float from;
        float target;
        std::string percent;  // after the last moving step
    };
    const Case cases[] = {
        {9, 1, 1.5f, 0.0f, 1.0f / 9.0f, ""},  // the last moving step is unknown before the run; checked below
        {3, 2, 40.0f, 1.0f / 3.0f, 2.0f / 3.0f, "100%"},  // overshoots in one step, pulled back, text kept
        {4, 4, 0.5f, 0.75f, 1.0f, ""},
        {5, 1, 1.0f, 0.195f, 0.2f, "untouched"},  // already within 0.01: set, no step, no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total * 100 + c.begun);
        platform::SteppedClock clock;
        engine::Engine engine{clock};
        engine::Object& root = engine.GetWorld().KeptScene().CreateRoot("Bar");
        auto& image = engine::MakeWidget(root, "Fill").Owner().AddComponent<engine::Image>();
        auto& text = engine::MakeWidget(root, "Percent").Owner().AddComponent<engine::Label>();
        text.SetText("untouched");
        auto& bar = root.AddComponent<core::ProgressBarScript>();
        bar.fillImage = &image;
        bar.progressPercentageText = &text;
        bar.fillSpeed = c.speed;
        bar.totalStepCount = c.total;
        bar.currentStepCount = c.begun - 1;
        bar.InitialiseDownloadData("Downloading");
        EXPECT_EQ(bar.currentStepCount, c.begun);
        image.fillAmount = c.from;
        clock.Advance(1.0 / 60.0);
        engine.RunFrame();
        engine::TaskHandle running = bar.StartTask(bar.UpdateProgressBar());
        float lastMoving = -1.0f;
        for (int frame = 0; frame < 2000 && running.Running(); ++frame) {
            if (image.fillAmount != c.target) lastMoving = image.fillAmount;
            clock.Advance(1.0 / 60.0);
            engine.RunFrame();
        }
        ASSERT_FALSE(running.Running());
        EXPECT_EQ(image.fillAmount, c.target);
        const std::string expected =
            !c.percent.empty() ? c.percent : std::to_string(static_cast<int>(std::ceil(lastMoving * 100.0f))) + "%";
        EXPECT_EQ(text.Text(), expected);
    }
}

}  // namespace
