/*
 * Gives each test its own engine, whose clock moves when Frame is called, and a loaded scene with
 * a root to hang objects on. SetUp zeroes the fault count and TearDown expects zero, so a test
 * that provokes a fault on purpose has to reset the count before it ends.
 */
#pragma once
// An engine on a stepped clock with one loaded scene, for the tests of cameras, renderers and colliders.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/system/clock.h"

namespace testing_scene {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetFaultCount();
        engine.GetWorld().RegisterScene(0, "test", [this](engine::Scene& scene) { root = &scene.CreateRoot("root"); });
        engine.GetWorld().LoadScene(0);
        // The scene callback has to have filled root before a test calls Make, which uses the
        // pointer unchecked.
        Frame();
        Frame();
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame();
    }
    engine::Object& Make(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        engine::Object& object = root->AddChild(name);
        object.SetLocalPosition(position);
        return object;
    }

    // Declared before engine, which is built from it.
    platform::SteppedClock clock;
    engine::Engine engine{clock};
    engine::Object* root = nullptr;
};

}  // namespace testing_scene
