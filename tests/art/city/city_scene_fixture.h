#pragma once
// An engine on a stepped clock with one empty scene to build city models into; a test fails on any fault.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/system/clock.h"

namespace city_testing {

class CitySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetFaultCount();
        engine.GetWorld().RegisterScene(0, "city test", [this](engine::Scene& built) {
            scene = &built;
            root = &built.CreateRoot("root");
        });
        engine.GetWorld().LoadScene(0);
        Frame();
        Frame();
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame();
    }

    platform::SteppedClock clock;
    engine::Engine engine{clock};
    engine::Scene* scene = nullptr;
    engine::Object* root = nullptr;
};

}  // namespace city_testing
