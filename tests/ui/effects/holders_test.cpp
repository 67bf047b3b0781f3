// The scene holders keep what they are given; the few that take a reference from their own object take it
// when the object wakes.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/effects/arf_ratio_assigner.h"
#include "ui/effects/collider_getter.h"
#include "ui/effects/content_shaper.h"
#include "ui/effects/cover_getter1.h"
#include "ui/effects/game_ready_controller.h"
#include "ui/effects/index_behaviour.h"
#include "ui/effects/indicatior_script.h"
#include "ui/effects/indicator.h"
#include "ui/effects/light_intensity_ping_pong.h"
#include "ui/effects/navigation_scroll_view.h"
#include "ui/effects/node_item.h"
#include "ui/effects/projectile_motion.h"
#include "ui/effects/scale_jump_info.h"
#include "ui/effects/scam_script.h"
#include "ui/effects/string_truncater.h"

namespace {

// Hangs the components on objects under the fixture's canvas, writes their public fields directly,
// steps frames with Frame() and reads the results back. One test covers links between components
// and components whose references stay unset; the other samples a lamp's tint frame by frame.
// Fields that steer a component are set before the first Frame() call, so the first step already
// sees them.
class HoldersTest : public testing_support::WidgetTest {};

TEST_F(HoldersTest, HoldersKeepTheirReferencesAndTheEmptyOnesSitQuietly) {
    engine::Image& portrait = engine::MakeColorRect(canvas->Owner(), glm::vec4(1.0f), "Portrait");
    auto& arf = portrait.Owner().AddComponent<ui::ARFratioAssigner>();
    auto& first = portrait.Owner().AddComponent<ui::NodeItem>();
    auto& second = canvas->Owner().AddComponent<ui::NodeItem>();
    // The field is read back through std::any_cast, which needs the exact stored type, so a bare
    // literal kept as const char* would throw there.
    first.item = std::string("hero 12");
    first.nextItem = second;
    second.prevItem = first;
    first.ico = portrait;
    engine::Object& quiet = canvas->Owner().AddChild("Quiet");
    quiet.AddComponent<ui::GameReadyController>();
    quiet.AddComponent<ui::ProjectileMotion>();
    quiet.AddComponent<ui::StringTruncater>();
    quiet.AddComponent<ui::NavigationScrollView>();
    quiet.AddComponent<ui::ContentShaper>();
    quiet.AddComponent<ui::IndexBehaviour>();
    quiet.AddComponent<ui::IndicatiorScript>();
    quiet.AddComponent<ui::Indicator>();
    quiet.AddComponent<ui::ScamScript>();
    quiet.AddComponent<ui::CoverGetter1>().coverGo = portrait;
    quiet.AddComponent<ui::ColliderGetter>();
    Frame();
    // The test never assigns thisARF, so a match shows that the component found the Image beside
    // it by itself.
    EXPECT_EQ(arf.thisARF.TryGet(), &portrait);
    EXPECT_EQ(std::any_cast<std::string>(first.nextItem->prevItem->item), "hero 12");
    constexpr ui::ScaleJumpInfo jump{.jumpLevel = 3, .jumpMagnitude = 2, .newScaleValue = 5};
    EXPECT_EQ(jump.newScaleValue, 5);
}

TEST_F(HoldersTest, LampsFlickerWithinTheirRange) {
    for (bool randomize : {false, true}) {
        SCOPED_TRACE(randomize);
        engine::Object& lamps = canvas->Owner().AddChild("Lamps");
        auto& flicker = lamps.AddComponent<ui::LightIntensityPingPong>();
        flicker.randomizeFlicker = randomize;
        auto& lantern = lamps.AddChild("Lantern").AddComponent<engine::MeshRenderer>();
        // The empty second handle checks that a gap in the list does not stop the lantern from
        // being driven.
        flicker.lightsToFlicker = {lantern, {}};
        float lowest = 10.0f;
        float highest = 0.0f;
        for (int i = 0; i < 120; ++i) {
            Frame();
            lowest = std::min(lowest, lantern.tint.r);
            highest = std::max(highest, lantern.tint.r);
        }
        EXPECT_GE(lowest, flicker.minIntensity - 1e-4f);
        EXPECT_LE(highest, flicker.maxIntensity + 1e-4f);
        // A tint that never moved could also pass the two bounds above, so the spread has to be
        // checked separately.
        EXPECT_GT(highest - lowest, 0.05f);
    }
}

}  // namespace
