// The veteran opens the stronghold: its boosts and the feast countdown, the buildings at their levels folding
// out their plots, and the castle skins, where applying DarkStone is confirmed and moves the Apply button.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "ui/effects/castle_camera.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class StrongholdJourney : public support::Journey {
protected:
    void TapStronghold() {
        for (engine::Collider* collider : engine::Physics::Colliders()) {
            engine::Object& owner = collider->Owner();
            if (owner.Name() != "Stronghold" || owner.Parent() == nullptr ||
                owner.Parent()->Name() != "Standing Buildings") {
                continue;
            }
            const engine::Camera* camera = ui::CastleCamera().TryGet();
            ASSERT_NE(camera, nullptr);
            player.TapAt(glm::vec2(camera->WorldToScreen(owner.WorldPosition() + glm::vec3(0.0f, 3.0f, 0.0f))));
            return;
        }
        FAIL() << "no stronghold stands in the city";
    }
    // Drags the open list (up, or back down) until the target takes a tap, and taps it.
    void ScrollTo(const std::string& target, bool down = true) {
        const glm::vec2 size(player.Host().ScreenSize());
        const glm::vec2 low{size.x * 0.5f, size.y * 0.86f}, high{size.x * 0.5f, size.y * 0.66f};
        for (int attempt = 0; attempt < 8; ++attempt) {
            try {
                player.Tap(target);
                return;
            } catch (const support::DriverError&) {
                if (down) {
                    player.Drag(low, high);
                } else {
                    player.Drag(high, low);
                }
            }
        }
        player.Tap(target);
    }
    bool Shows(const std::string& part) {
        for (const std::string& text : player.Texts()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(StrongholdJourney, TheBoostsTheBuildingsAndAnAppliedSkin) {
    player.Login("veteran@varnholt.test", "varnholt");
    TapStronghold();
    EXPECT_THAT(player.Texts(), Contains("Troop Upkeep"));
    EXPECT_TRUE(Shows("Troops Feast time in "));
    EXPECT_THAT(player.Texts(), Contains("VIP Boost: 0%"));

    player.Tap("Buildings");
    EXPECT_THAT(player.Texts(), Contains("User Buildings"));
    EXPECT_THAT(player.Texts(), Contains("Unlocked Castle Skins"));
    EXPECT_THAT(player.Texts(), Contains("DarkStone"));
    ScrollTo("Farm");  // two farms: the kind folds out a row for each, below it
    const glm::vec2 size(player.Host().ScreenSize());
    player.Drag({size.x * 0.5f, size.y * 0.86f}, {size.x * 0.5f, size.y * 0.76f});
    int farms = 0;
    for (const std::string& text : player.Texts()) farms += text == "Farm" ? 1 : 0;
    EXPECT_EQ(farms, 3);

    ScrollTo("Apply DarkStone", false);
    EXPECT_THAT(server.Control().Get("/control/requests?since=0").body, HasSubstr(R"({"castle_skin":"1"})"));
    EXPECT_THAT(player.Texts(), Contains("Skin Applied"));
    EXPECT_THROW(player.Tap("Apply DarkStone"), support::DriverError) << "the applied skin is not applied again";
    ScrollTo("Apply Default", false);
    EXPECT_THROW(player.Tap("Apply Default"), support::DriverError);
}

}  // namespace
