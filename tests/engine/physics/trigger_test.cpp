// Trigger volumes: enter, stay and exit as colliders come, linger and go (moved away, switched off or destroyed),
// told to both sides with the other object's tag.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/scene_fixture.h"

namespace {

class TriggerTest : public testing_scene::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The installed hook is what compares the colliders as frames run. Its number is kept so
        // that TearDown can take it off the engine before the scene goes.
        hook = engine::Physics::Install(engine);
        gate = &Make("gate").AddComponent<engine::BoxCollider>();
        gate->isTrigger = true;
        gate->size = {4, 4, 4};
        gate->Owner().SetTag("Gate");
        // All three events write to one log, so a test checks their order as well as their number.
        // kind points to a string literal and is safe to copy into the handler.
        for (auto* event : {&gate->triggerEnter, &gate->triggerStay, &gate->triggerExit}) {
            const char* kind = event == &gate->triggerEnter ? "enter" : event == &gate->triggerStay ? "stay" : "exit";
            event->Add([this, kind](const engine::TriggerContact& contact) {
                log.push_back(std::string(kind) + " " + contact.otherTag);
            });
        }
    }
    void TearDown() override {
        engine.RemoveHook(hook);
        SceneTest::TearDown();
    }
    engine::BoxCollider& Soldier(glm::vec3 at) {
        engine::Object& object = Make("soldier", at);
        object.SetTag("Soldier");
        return object.AddComponent<engine::BoxCollider>();
    }

    int hook = 0;
    engine::BoxCollider* gate = nullptr;
    std::vector<std::string> log;
};

TEST_F(TriggerTest, EnterStayAndExitAsAColliderPassesThrough) {
    // The gate reaches 2 units from its centre and the soldier half a unit. At x = 10 they are
    // well apart; at x = 1 they overlap.
    auto& soldier = Soldier({10, 0, 0});
    std::vector<std::string> soldierSaw;
    soldier.triggerEnter.Add([&](const engine::TriggerContact& c) { soldierSaw.push_back("enter " + c.otherTag); });
    Frame();
    EXPECT_TRUE(log.empty());
    soldier.Owner().SetLocalPosition({1, 0, 0});
    Frame();
    Frame();
    soldier.Owner().SetLocalPosition({10, 0, 0});
    Frame();
    // The frame after the exit must add nothing: leaving is told once.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter Soldier", "stay Soldier", "exit Soldier"}));
    EXPECT_EQ(soldierSaw, (std::vector<std::string>{"enter Gate"}));
}

TEST_F(TriggerTest, SwitchingOffOrDestroyingTheOtherEndsTheOverlap) {
    auto& first = Soldier({0, 0, 0});
    auto& second = Soldier({1, 0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter Soldier", "enter Soldier"}));
    log.clear();
    first.SetEnabled(false);
    engine::Destroy(second.Owner());
    // The switched-off collider exits now, but the destroyed one still counts in this frame and
    // gives a stay; its exit comes with the next.
    Frame();  // the destruction lands at the end of this frame
    Frame();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "exit Soldier");
    EXPECT_EQ(log[1], "stay Soldier");
    // The log line is the kind, a space and the tag, so an empty tag leaves "exit " with its
    // trailing space.
    EXPECT_EQ(log[2], "exit ") << "a destroyed object is reported gone, with no tag";
}

}  // namespace
