// The veteran lends gold to the treasury for 30 days, sees the building signal when it comes back with its
// interest, and collects it; the deposit survives a restart of the client on the way.
#include <gmock/gmock.h>

#include "city/resources/resource_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/effects/castle_camera.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The panels that the city's buildings fill, for the sweep: each opened by taps on the ally's city.
const bool kPanelScreens = [] {
    const std::string ally = "ally@varnholt.test";
    support::RegisterTappedScreen("treasury panel", ally, {"Treasury"});
    support::RegisterTappedScreen("farm panel", ally, {"rural_2"});  // two farms: the plot singles one out
    support::RegisterTappedScreen("storehouse panel", ally, {"Storehouse"});
    support::RegisterTappedScreen("stronghold buildings", ally, {"Stronghold", "Buildings"});
    return true;
}();

class TreasuryJourney : public support::Journey {
protected:
    // The treasury building as the castle view shows it.
    engine::Object* Treasury() {
        for (engine::Collider* collider : engine::Physics::Colliders()) {
            engine::Object& owner = collider->Owner();
            if (owner.Name() == "Treasury" && owner.Parent() != nullptr &&
                owner.Parent()->Name() == "Standing Buildings") {
                return &owner;
            }
        }
        return nullptr;
    }
    // A tap on the building itself: its name is also the heading of the treasury's timer list.
    void TapTreasury() {
        engine::Object* building = Treasury();
        ASSERT_NE(building, nullptr);
        const engine::Camera* camera = ui::CastleCamera().TryGet();
        ASSERT_NE(camera, nullptr);
        player.TapAt(glm::vec2(camera->WorldToScreen(building->WorldPosition() + glm::vec3(0.0f, 2.0f, 0.0f))));
    }
    std::int64_t Gold() {
        const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
        return resources != nullptr ? resources->goldValue : -1;
    }
    bool Animating() {
        engine::Object* building = Treasury();
        auto* animator = building != nullptr ? building->GetComponentInChildren<engine::Animator>(true) : nullptr;
        return animator != nullptr && animator->Enabled();
    }
    std::string LastDeposit() {
        const support::ControlAnswer answer = server.Control().Get("/control/requests?since=0");
        const auto at = answer.body.rfind("schedulefortreasury");
        return at == std::string::npos ? std::string() : answer.body.substr(at, 200);
    }
};

TEST_F(TreasuryJourney, ADepositOf1000For30DaysComesBackWithItsInterest) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::int64_t before = Gold();
    TapTreasury();
    EXPECT_THAT(player.Texts(), Contains("No gold to collect"));
    player.Type("0", "1000");
    player.Tap("30 Days");
    EXPECT_THAT(player.Texts(), Contains("1005"));
    player.Tap("Invest");
    EXPECT_THAT(LastDeposit(), HasSubstr(R"("total_time":"2592000","amount":"1000")"));
    player.PlayUntil([&] { return Gold() == before - 1000; }, "the stock to lose the deposit");
    EXPECT_THAT(player.Texts(), Contains("Invested 1000 amount"));
    EXPECT_THAT(player.Texts(), Not(Contains("No gold to collect")));
    EXPECT_THROW(player.Tap("Upgrade"), support::DriverError) << "a productive treasury is not upgraded";
    EXPECT_FALSE(Animating());

    player.Restart();  // the running deposit is rebuilt from the fetch
    player.Login("veteran@varnholt.test", "varnholt");
    player.Skip(std::chrono::hours(24 * 30));
    player.PlayUntil([&] { return player.InWorld() && Animating(); }, "the treasury to signal its gold");
    TapTreasury();
    EXPECT_THAT(player.Texts(), Contains("1005"));
    player.Tap("Collect", "COLLECT");
    EXPECT_THAT(player.Texts(), Contains("No gold to collect"));
    player.PlayUntil([&] { return Gold() == before + 5; }, "the stock to gain the deposit and its interest");
    EXPECT_FALSE(Animating());
    player.Tap("Collect");
    EXPECT_THAT(player.Texts(), Contains("No Gold To Collect!"));
    player.Tap("OK");
}

}  // namespace
