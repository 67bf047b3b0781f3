// Asset bundles and the push token, as a player's device meets them: the first start fetches each bundle once
// into the cache, later starts read the cache and fetch nothing, and the cached materials show on the town
// wall and on a burning castle's smoke. A device token goes with the login; none, and the login has none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/bundles/asset_observer_kingdom.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "support/journey.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kBundles[] = {"kingdomsmoke", "citywall", "festival"};

// A root of the gameplay scene.
engine::Object* Gameplay(std::string_view name) {
    engine::Scene* scene = engine::GetWorld().FindScene(2);
    return scene != nullptr ? scene->FindRoot(name) : nullptr;
}

class BundleJourney : public support::Journey {
protected:
    int Downloads(const std::string& bundle) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const std::string key = "\"path\":\"/bundles/" + bundle + ".vessa3d\"";
        int count = 0;
        for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) ++count;
        return count;
    }
    std::filesystem::path CacheFile(const std::string& bundle) {
        return player.DataFolder() / "YREAssets" / (bundle + ".vessa3d");
    }
    bool AllCached() {
        for (const char* bundle : kBundles)
            if (!std::filesystem::exists(CacheFile(bundle))) return false;
        return true;
    }
    // The town wall's own mesh and its flag's.
    std::vector<engine::MeshRenderer*> Wall() {
        engine::Object* city = Gameplay("Castle City");
        engine::Object* wall = city != nullptr ? city->Find("Town Wall") : nullptr;
        std::vector<engine::MeshRenderer*> all;
        if (wall != nullptr) wall->GetComponentsInChildren(all, true);
        return all;
    }
};

TEST_F(BundleJourney, EachBundleComesOnceThenFromTheCacheAndItsMaterialShows) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.PlayUntil([&] { return AllCached(); }, "the bundles in the cache");
    for (const char* bundle : kBundles) EXPECT_EQ(Downloads(bundle), 1) << bundle;
    ASSERT_GE(Wall().size(), 2u);
    EXPECT_FALSE(Wall()[0]->material && Wall()[0]->material->color.b < 0.9f) << "not cached at the start: no change";

    player.Restart();
    player.Login("veteran@varnholt.test", "varnholt");
    player.PlayUntil([&] { return !Wall().empty() && Wall()[0]->material && Wall()[0]->material->color.b < 0.9f; },
                     "the town wall's evening stone from the cache");
    for (const char* bundle : kBundles) EXPECT_EQ(Downloads(bundle), 1) << bundle << ": a cached bundle is not fetched";
    for (engine::MeshRenderer* part : Wall()) EXPECT_EQ(part->material->color, glm::vec4(1.0f, 0.86f, 0.62f, 1.0f));

    // Edda's castle, near the veteran's, is burning: its smoke takes the bundle's light smoke.
    player.Tap("Map");
    auto smokeLit = [&] {
        std::vector<core::AssetObserverKingdom*> observers;
        if (engine::Object* map = Gameplay("Kingdom Map")) map->GetComponentsInChildren(observers);
        for (core::AssetObserverKingdom* observer : observers) {
            auto* particles = observer->Owner().GetComponent<engine::ParticleSystem>();
            if (particles != nullptr && particles->material && particles->material->transparent) return true;
        }
        return false;
    };
    player.PlayUntil(smokeLit, "a burning castle's smoke in the bundle's material");
}

TEST_F(BundleJourney, WithoutADeviceTokenTheLoginCarriesNone) {
    player.Login("veteran@varnholt.test", "varnholt");
    EXPECT_THAT(LastBody("/api/login"), Not(HasSubstr("push_token")));
}

// The settings' device token, as a desktop's push service gives it, goes with the login.
TEST(PushTokenJourney, TheDeviceTokenGoesWithTheLogin) {
    support::LocalServer server;
    support::Player player({.serverUrl = server.Url(), .serverControl = true, .pushToken = "device-token-7"});
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string log = server.Control().Get("/control/requests?since=0").body;
    EXPECT_THAT(log, HasSubstr("\"push_token\":\"device-token-7\""));
    EXPECT_EQ(engine::FaultCount(), 0);
}

}  // namespace
