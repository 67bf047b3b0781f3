// The lifetime rules: what happens to answers, tasks and listeners whose owner is gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/system/clock.h"

namespace {

using engine::Component;
using engine::Object;

// Drives a whole engine one frame at a time on a hand-stepped clock and checks the order in which
// components wake, hide and die, and what becomes of their tasks and event listeners. A recording
// component appends its callbacks to the fixture's log, and its coroutines report through pointers
// to the test's locals. The fixture clears the fault count before a test and expects zero after
// it, so a test that provokes a fault has to clear the count itself before it ends.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::uint8_t phases = engine::kUpdatePhase)
        : Component(phases), log_(log) {}
    void Awake() override { log_->push_back(Owner().Name() + ".Awake"); }
    void OnEnable() override { log_->push_back(Owner().Name() + ".OnEnable"); }
    void Start() override { log_->push_back(Owner().Name() + ".Start"); }
    // Counted, not logged, so that tests comparing the log with an exact list don't depend on how
    // many frames ran.
    void Update() override { ++updates; }
    void OnDisable() override { log_->push_back(Owner().Name() + ".OnDisable"); }
    void OnDestroy() override { log_->push_back(Owner().Name() + ".OnDestroy"); }

    // Never ends by itself. It counts before it waits, so the first increment happens inside
    // StartTask, before any frame has run.
    engine::Task CountFrames(int* frames) {
        while (true) {
            ++*frames;
            co_await engine::NextFrame();
        }
    }
    engine::Task EndAtOnce(bool* ran) {
        *ran = true;
        // Makes the body a coroutine even though it never waits.
        co_return;
    }
    engine::Task StopSelf(int* steps) {
        ++*steps;
        // Matches the name the task was started under. The coroutine is running, not suspended, so
        // the stop takes hold only at the next co_await.
        StopTask("self");
        ++*steps;  // runs on to the next wait
        co_await engine::NextFrame();
        ++*steps;  // never reached
    }
    engine::Task WaitSeconds(double seconds, bool* done) {
        co_await engine::Seconds(seconds);
        *done = true;
    }

    int updates = 0;

private:
    // Borrowed: the vector must outlive the component, because OnDestroy still writes to it.
    std::vector<std::string>* log_;
};

class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    // Runs before the fixture's members are destroyed, so the engine is still alive when the count
    // is read.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame();
    }
    // Builds a one-object scene and returns its root. The first frame runs the builder and the
    // second finishes the load, so made is set by the return. The builder captures locals by
    // reference, so scene 0 must not be loaded again through this registration afterwards.
    Object& LoadedRoot(const std::string& name) {
        Object* made = nullptr;
        engine.GetWorld().RegisterScene(0, "test", [&](engine::Scene& scene) { made = &scene.CreateRoot(name); });
        engine.GetWorld().LoadScene(0);
        Frame();
        Frame();
        return *made;
    }

    std::vector<std::string> log;  // before the engine, whose teardown still writes to it
    // Declared before the engine, which is constructed with it and is therefore destroyed first.
    platform::SteppedClock clock;
    engine::Engine engine{clock};
};

TEST_F(LifetimeTest, SceneWakesInBuildOrderBeforeAnyStart) {
    engine.GetWorld().RegisterScene(0, "test", [&](engine::Scene& scene) {
        // Object a is created first, but b gets its component first. The expected log starts with
        // b, so waking follows the order components were added, not the hierarchy.
        Object& a = scene.CreateRoot("a");
        Object& b = scene.CreateRoot("b");
        b.AddComponent<Recorder>(&log);
        a.AddChild("a1").AddComponent<Recorder>(&log);
        EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";
    });
    auto load = engine.GetWorld().LoadScene(0);
    Frame();
    // Progress rests at 0.9 once the builder has run; the next frame wakes the scene and completes
    // the load.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    Frame();
    EXPECT_TRUE(load->IsDone());
    // Start comes in a frame after the waking one, and only when both components are awake and
    // enabled.
    Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"b.Awake", "b.OnEnable", "a1.Awake", "a1.OnEnable", "b.Start", "a1.Start"}));
}

TEST_F(LifetimeTest, LoadStepsRunAFrameEachInOrderAndTheSceneWakesAfterTheLast) {
    std::vector<std::string> steps;
    engine.GetWorld().RegisterScene(0, "test", [&](engine::Scene& scene) {
        scene.CreateRoot("a").AddComponent<Recorder>(&log);
        scene.AddLoadStep([&](engine::Scene& built) {
            steps.push_back("first");
            built.CreateRoot("b").AddComponent<Recorder>(&log);
            // A step added by a running step joins the end of the queue, so it runs after "third"
            // and not straight after its parent.
            built.AddLoadStep([&](engine::Scene&) { steps.push_back("added by the first"); });
        });
        // The throwing step uses up its own frame and doesn't stop those behind it.
        scene.AddLoadStep([&](engine::Scene&) { throw std::runtime_error("a broken step"); });
        scene.AddLoadStep([&](engine::Scene&) { steps.push_back("third"); });
    });
    auto load = engine.GetWorld().LoadScene(0);
    Frame();  // the builder
    EXPECT_TRUE(steps.empty());
    Frame();
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_TRUE(log.empty()) << "nothing wakes while steps remain";
    Frame();  // the broken one is logged and passed over
    Frame();
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "third", "added by the first"}));
    EXPECT_FALSE(load->IsDone());
    // The sixth frame: one for the builder, four for the steps, one to wake the scene.
    Frame();
    EXPECT_TRUE(load->IsDone());
    // b was created by a load step, yet it wakes together with a. No Start is logged yet.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    engine::Scene* scene = engine.GetWorld().FindScene(0);
    ASSERT_NE(scene, nullptr);
    bool ran = false;
    scene->AddLoadStep([&](engine::Scene&) { ran = true; });
    EXPECT_TRUE(ran) << "a loaded scene runs a step at once";
    engine::ResetFaultCount();  // the broken step counted as a fault
}

TEST_F(LifetimeTest, HidingTellsEveryComponentBelowAndEndsTheirTasks) {
    Object& root = LoadedRoot("root");
    Object& child = root.AddChild("child");
    auto& recorder = child.AddComponent<Recorder>(&log);
    int frames = 0;
    recorder.StartTask(recorder.CountFrames(&frames));
    Frame();
    // One count from StartTask and one from the frame.
    EXPECT_EQ(frames, 2);
    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(log.back(), "child.OnDisable");
    EXPECT_FALSE(recorder.StartTask(recorder.CountFrames(&frames)).Running()) << "no task starts on a hidden object";
    // The child's own active flag was never cleared, so showing the root is enough to enable it
    // again.
    root.SetActive(true);
    EXPECT_EQ(log.back(), "child.OnEnable");
}

TEST_F(LifetimeTest, ATaskEndsInsideItsStartOrRunsOnToItsNextWaitWhenItStopsItself) {
    Object& root = LoadedRoot("root");
    auto& recorder = root.AddComponent<Recorder>(&log);
    bool ran = false;
    // With no wait in the body, the task is finished before StartTask returns, and the handle
    // already says so.
    EXPECT_FALSE(recorder.StartTask(recorder.EndAtOnce(&ran)).Running());
    EXPECT_TRUE(ran);
    int steps = 0;
    auto task = recorder.StartTask(recorder.StopSelf(&steps), "self");
    Frame();
    Frame();
    // Both increments before the wait ran inside StartTask. The two frames give the third a chance
    // to happen, and it must not.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(task.Running());
}

TEST_F(LifetimeTest, GameTimeWaitsStandStillAtScaleZero) {
    Object& root = LoadedRoot("root");
    auto& recorder = root.AddComponent<Recorder>(&log);
    bool done = false;
    recorder.StartTask(recorder.WaitSeconds(1.0, &done));
    // Five frames of 0.3 s move the clock by 1.5 s, more than the wait of 1 s, but at scale zero
    // none of it counts as game time. The same five frames at scale one then complete the wait.
    engine.Time().timeScale = 0.0f;
    for (int i = 0; i < 5; ++i) Frame(0.3);
    EXPECT_FALSE(done);
    engine.Time().timeScale = 1.0f;
    for (int i = 0; i < 5; ++i) Frame(0.3);
    EXPECT_TRUE(done);
}

TEST_F(LifetimeTest, DestroyWaitsForTheEndOfTheFrameAndIsHarmlessTwice) {
    Object& root = LoadedRoot("root");
    Object& child = root.AddChild("child");
    auto& recorder = child.AddComponent<Recorder>(&log);
    int frames = 0;
    auto task = recorder.StartTask(recorder.CountFrames(&frames));
    engine::Handle<Object> handle(child);
    engine::Destroy(child);
    engine::Destroy(child);
    // Destroy only marks the object; the handle stays valid until the frame ends.
    EXPECT_TRUE(handle.Alive());
    EXPECT_EQ(root.ChildCount(), 1u) << "the child still counts until the end of the frame";
    Frame();
    EXPECT_FALSE(handle.Alive());
    EXPECT_FALSE(task.Running());
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(log.back(), "child.OnDestroy");
    // Going through a dead handle throws; it doesn't hand out a dangling object.
    EXPECT_THROW(handle->Name(), engine::GoneError);
}

TEST_F(LifetimeTest, ListenersOfAGoneOwnerAreDroppedAndListenersMayChangeTheListWhileCalled) {
    Object& root = LoadedRoot("root");
    engine::Event<int> clicked;
    std::vector<std::string> calls;
    {
        Object& owner = root.AddChild("owner");
        clicked.Add(owner, [&](int) { calls.push_back("bound"); });
        // Takes effect at once, unlike Destroy, so the listener's owner is already gone at the
        // first Invoke without a frame in between.
        engine::GetWorld().DestroyImmediate(owner);
    }
    clicked.Add([&](int) {
        calls.push_back("first");
        // A listener added during a call waits for the next one. The first Invoke gives only
        // "first"; the second gives "first" and one "added", while the copy added during that
        // second call stays silent.
        clicked.Add([&](int) { calls.push_back("added"); });
    });
    clicked.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    clicked.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(LifetimeTest, AButtonThatDestroysItselfInItsClickFinishesTheClick) {
    Object& root = LoadedRoot("root");
    auto button = std::make_unique<engine::Event<>>();
    int after = 0;
    // Deletes the event while its own Invoke is still on the stack, so Invoke must not touch the
    // event's members once this listener returns.
    button->Add([&] { button.reset(); });
    button->Add([&] { ++after; });
    button->Invoke();
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(after, 0) << "the destroyed button calls nothing more";
    (void)root;
}

TEST_F(LifetimeTest, AnExceptionInACallbackIsAFaultAndPlayGoesOn) {
    Object& root = LoadedRoot("root");
    engine::Event<> clicked;
    int after = 0;
    clicked.Add([] { throw engine::GoneError("test"); });
    clicked.Add([&] { ++after; });
    clicked.Invoke();
    // The exception is caught around the single listener, so the next one still runs and exactly
    // one fault is counted.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine::FaultCount(), 1);
    engine::ResetFaultCount();
    (void)root;
}

TEST(EulerAngles, RoundTripInZThenXThenYOrder) {
    for (glm::vec3 angles :
         {glm::vec3(10, 20, 30), glm::vec3(350, 0, 5), glm::vec3(0, 270, 0), glm::vec3(42, 180, 0)}) {
        glm::vec3 back = engine::EulerFromQuat(engine::QuatFromEuler(angles));
        glm::quat a = engine::QuatFromEuler(angles);
        glm::quat b = engine::QuatFromEuler(back);
        // Compares rotations, not angles, since different triples can describe the same one. The
        // absolute value is needed because a quaternion and its negation are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << angles.x << "," << angles.y << "," << angles.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

}  // namespace

namespace {

// Carries a plain value and an event, the two kinds of state a copy is expected to take over.
class Counter : public engine::CloneableComponent<Counter> {
public:
    engine::Event<> clicked;
    int value = 0;
};

TEST_F(LifetimeTest, ACopyKeepsItsLookChildrenAndBoundActions) {
    Object& root = LoadedRoot("root");
    Object& original = root.AddChild("button");
    original.SetLocalPosition({1, 2, 3});
    original.AddChild("label").SetActive(false);
    auto& counter = original.AddComponent<Counter>();
    counter.value = 7;
    int clicks = 0;
    // Bound to root and not to the button, so the copy's listener has the same living owner and
    // raises the same counter.
    counter.clicked.Add(root, [&] { ++clicks; });

    Object& copy = engine::Instantiate(original, &root);
    ASSERT_NE(copy.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Counter>()->value, 7);
    EXPECT_EQ(copy.LocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_NE(copy.Find("label"), nullptr);
    EXPECT_FALSE(copy.Find("label")->ActiveSelf());
    // Only the copy's event is invoked, so the one click must come from the copied listener.
    copy.GetComponent<Counter>()->clicked.Invoke();
    EXPECT_EQ(clicks, 1);

    engine.Templates().Register("row", [](Object& parent) -> Object& { return parent.AddChild("row"); });
    EXPECT_EQ(engine.Templates().Create("row", root).Name(), "row");
    EXPECT_THROW(engine.Templates().Create("missing", root), std::out_of_range);
}

}  // namespace
