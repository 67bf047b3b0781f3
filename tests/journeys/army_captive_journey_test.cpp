// The veteran takes two of the rival's heroes captive: sets one free, and executes the other on the altar once
// its prison time is up; the executed hero then lies in the graveyard.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "army/captives/altar.h"
#include "army/captives/captive_heroes.h"
#include "city/buildings/building_boost_glow_indicator.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_script.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/effects/castle_camera.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Drags the city view until the named plot or building stands near the middle of the screen.
void BringIntoView(support::Player& player, const std::string& name) {
    for (int drag = 0; drag < 4; ++drag) {
        const engine::Camera* camera = ui::CastleCamera().TryGet();
        const engine::Collider* target = nullptr;
        for (engine::Collider* collider : engine::Physics::Colliders()) {
            if (collider->Owner().Name() == name) target = collider;
        }
        if (camera == nullptr || target == nullptr) return;
        const glm::vec2 size(player.Host().ScreenSize());
        const glm::vec2 centre = size * 0.5f;
        const glm::vec3 at = camera->WorldToScreen(target->Owner().WorldPosition());
        glm::vec2 step = centre - glm::vec2(at);
        if (at.z > 0.0f && glm::length(step) < size.x * 0.2f) return;
        const float longest = size.x * 0.35f;
        if (glm::length(step) > longest) step *= longest / glm::length(step);
        player.Drag(centre - step * 0.5f, centre + step * 0.5f);
    }
}

// The army's panels in their building screens, for the sweep (the prison and the altar stand in the veteran's city).
const bool kCaptiveScreens = [] {
    support::RegisterTappedScreen("hospital panel", "ally@varnholt.test", {"Hospital"});
    support::RegisterTappedScreen("prison panel", "veteran@varnholt.test", {"Prison"});
    support::RegisterTappedScreen("altar panel", "veteran@varnholt.test", {"Altar"});
    // The graveyard is reached through its plot, which lies over the low stones; on a wide phone the player
    // first drags the city until the plot is in view.
    support::RegisterScreen("graveyard panel", support::ScreenClient::Game, [](support::Player& player) {
        player.Login("new@varnholt.test", "varnholt");
        BringIntoView(player, "special_graveyard");
        player.Tap("special_graveyard");
    });
    return true;
}();

class CaptiveJourney : public support::Journey {
protected:
    std::string Capture() {
        const support::ControlAnswer answer =
            server.Control().Post("/control/capture", R"({"captor":"veteran","owner":"rival"})");
        const auto at = answer.body.find("\"timer_id\":\"");
        if (at == std::string::npos) return {};
        const auto from = at + 12;
        return answer.body.substr(from, answer.body.find('"', from) - from);
    }
    // Taps an option button of the captive's countdown row: 0 Pardon, 1 Execute.
    void TapOption(const std::string& captive, std::size_t option) {
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        ASSERT_NE(time, nullptr);
        const auto timer = time->Find(captive);
        ASSERT_NE(timer, nullptr) << captive;
        engine::Object* row = timer->timerToDestroy.TryGet();
        auto* script = row != nullptr ? row->GetComponentInChildren<core::TimerScript>(true) : nullptr;
        ASSERT_NE(script, nullptr);
        ASSERT_GT(script->buttons.size(), option);
        engine::Object& button = script->buttons[option]->Owner();
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.object == &button) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        FAIL() << "the option " << option << " of " << captive << " is not on screen";
    }
    // A tap on the building as the castle view shows it.
    void TapBuilding(const std::string& name) {
        for (engine::Collider* collider : engine::Physics::Colliders()) {
            engine::Object& owner = collider->Owner();
            if (owner.Name() != name || owner.Parent() == nullptr || owner.Parent()->Name() != "Standing Buildings") {
                continue;
            }
            const engine::Camera* camera = ui::CastleCamera().TryGet();
            ASSERT_NE(camera, nullptr);
            player.TapAt(glm::vec2(camera->WorldToScreen(owner.WorldPosition() + glm::vec3(0.0f, 2.0f, 0.0f))));
            return;
        }
        FAIL() << "no " << name << " stands in the city";
    }
    static std::size_t Held(const army::Prison* building) {
        return building != nullptr ? building->capturedHeros.size() : 0;
    }
    static bool AltarGlows() {
        const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
        if (city == nullptr) return false;
        for (const std::string& plot : city->GetPlotIDListForBuildingID("Altar")) {
            const city::PlotDataRef data = city->FindPlot(plot);
            const city::PlotElement3D* element = data != nullptr ? data->plotElement.TryGet() : nullptr;
            const auto* glow = element != nullptr ? element->boostGlowIndicator.TryGet() : nullptr;
            if (glow != nullptr && glow->Owner().ActiveSelf()) return true;
        }
        return false;
    }
};

TEST_F(CaptiveJourney, OneCaptiveIsSetFreeAndTheOtherExecutedOnTheAltar) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string freed = Capture();
    const std::string doomed = Capture();
    ASSERT_FALSE(freed.empty());
    player.Wait("Hero is captured in Prison");
    player.Tap("OK");
    const army::CaptiveHeroes* captives = army::CaptiveHeroes::instance.TryGet();
    ASSERT_NE(captives, nullptr);
    EXPECT_EQ(Held(captives->FindPrison()), 2u);

    player.Tap("Prison");
    const std::vector<std::string> rows = player.Texts();
    // Each row names the captive by its owner and its hero, whom the row pictures in irons.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& text) {
                                return text.find("rival's ") == 0 &&
                                       text.find(" is going to shift to Altar in") != std::string::npos;
                            }),
              2);
    TapOption(freed, 0);
    EXPECT_EQ(Held(captives->FindPrison()), 1u);
    EXPECT_THAT(player.Texts(), Contains(HasSubstr("is set free and returns home.")));
    player.Tap("Ok");
    // The server sends the hero home: its countdown becomes the march of a hero set free.
    const auto march = core::TimeManager::instance->Find(freed);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->masterTimerTypes, EnumData::MasterTimerTypes::KingdomViewTimers);
    EXPECT_EQ(march->uiData, "hero Returning") << "a hero's march is labelled by its kind, with no name";

    Advance(std::chrono::seconds(600));  // the prison time: the other goes to the altar
    EXPECT_EQ(Held(captives->FindPrison()), 0u);
    EXPECT_EQ(Held(captives->FindAltar()), 1u);
    player.Tap("Back");
    player.Tap("Altar");
    EXPECT_EQ(Held(captives->FindAltar()), 1u);
    EXPECT_TRUE(core::TimeManager::instance->ContainsTimerID(doomed));
    TapOption(doomed, 1);
    EXPECT_THAT(player.Texts(), Contains(HasSubstr("Do you want to buy: Headsman's Writ (200)")));
    player.Tap("YES");
    EXPECT_EQ(Held(captives->FindAltar()), 0u);
    EXPECT_TRUE(AltarGlows());
    Advance(std::chrono::seconds(1));
    EXPECT_TRUE(captives->executeHeroAnimationObject->ActiveSelf());
    Advance(std::chrono::seconds(3));
    EXPECT_FALSE(captives->executeHeroAnimationObject->ActiveSelf());

    player.Tap("Back");
    TapBuilding("Graveyard");
    EXPECT_THAT(player.Texts(), Contains("Killed rival's Hero"));
}

TEST_F(CaptiveJourney, AWritThePlayerOwnsIsUsedForTheExecutionAndIsOfferedNoMore) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Items", "Shop", "Other", "Buy Headsman's Writ", "Buy Amount", "Items");
    EXPECT_TRUE(Shown("Headsman's Writ"));
    const std::string doomed = Capture();
    player.Wait("Hero is captured in Prison");
    player.Tap("OK");
    Advance(std::chrono::seconds(600));  // to the altar

    player.Tap("Back", "Altar");
    TapOption(doomed, 1);
    EXPECT_THAT(player.Texts(), Contains("Do you want to use: Headsman's Writ"));
    player.Tap("YES");
    EXPECT_THAT(LastBody("/api/auth/executehero"), HasSubstr(R"("type":"use")"));
    EXPECT_EQ(Held(army::CaptiveHeroes::instance->FindAltar()), 0u);
    // The writ is spent: the inventory holds it no more.
    player.Tap("Back", "Items");
    EXPECT_FALSE(Shown("Headsman's Writ"));
}

}  // namespace
