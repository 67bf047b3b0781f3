#include <string>
#include <vector>

#include "app/features/feature_wiring.h"
#include "core/bundles/asset_downloader.h"
#include "core/bundles/asset_manager.h"
#include "core/bundles/asset_observer_kingdom.h"
#include "core/bundles/asset_observer_mesh_renderer.h"
#include "core/frame/string_constants.h"
#include "engine/base/log.h"
#include "engine/net/url_encode.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "world/placement/kingdom_object_pool.h"

namespace app {
namespace {

// The bundles the gameplay scene fetches into the cache as it starts, in order. The festival bundle is only
// cached, for a later season; the other two are what the observers below read.
struct BundleRow {
    const char* name;
    bool useAtRunTime;
};
constexpr BundleRow kBundles[] = {
    {"kingdomsmoke", true},
    {"citywall", true},
    {"festival", false},
};
constexpr const char* kSmokeBundle = "kingdomsmoke";
constexpr const char* kWallBundle = "citywall";

std::string BundleAddress(const std::string& name) {
    return StringConstants::PRODUCTION_BASE_URL + "bundles/" + engine::UrlEncode(name) + ".vessa3d";
}

// Each map object with smoke watches its own plume: the plume shows only while a castle burns, and takes the
// cached "smokelight" each time it does.
void ObserveMapSmoke(engine::Object& managers) {
    engine::Object* home = managers.Find("Kingdom");
    auto* pool = home != nullptr ? home->GetComponent<world::KingdomObjectPool>() : nullptr;
    if (pool == nullptr) {
        engine::LogWarning("bundles: no map pools; the map's smoke keeps its own look");
        return;
    }
    for (world::KingdomObjectPool::PoolUnit& unit : pool->pool) {
        if (!unit.prefab) continue;
        unit.prefab = [made = std::move(unit.prefab)](engine::Object& under) -> engine::Object& {
            engine::Object& copy = made(under);
            engine::Object* smoke = copy.FindDeep("Smoke");
            if (smoke != nullptr && smoke->GetComponent<engine::ParticleSystem>() != nullptr) {
                auto& observer = smoke->AddComponent<core::AssetObserverKingdom>();
                observer.bundleName = kSmokeBundle;
                observer.objectsToObserve.emplace_back(*smoke);
            }
            return copy;
        };
    }
}

// The town wall and its flag take the bundle's evening stone while the city is in view.
void ObserveTownWall(engine::Scene& scene) {
    engine::Object* city = scene.FindRoot("Castle City");
    engine::Object* wall = city != nullptr ? city->Find("Town Wall") : nullptr;
    if (wall == nullptr) {
        engine::LogWarning("bundles: no town wall; it keeps its own look");
        return;
    }
    std::vector<engine::MeshRenderer*> renderers;
    wall->GetComponentsInChildren(renderers, true);
    auto& observer = wall->AddComponent<core::AssetObserverMeshRenderer>();
    observer.bundleName = kWallBundle;
    observer.indexMat = 0;
    for (engine::MeshRenderer* renderer : renderers) observer.objectsToObserve.emplace_back(*renderer);
}

}  // namespace

void WireBundles(FeatureWiring& wiring) {
    engine::Object& home = wiring.managers.AddChild("Bundles");
    home.AddComponent<core::AssetDownloader>();
    auto& downloader = home.AddComponent<core::AssetDownloaderExtension1>();
    for (const BundleRow& row : kBundles) {
        core::AssetDownloaderExtension1::DataBundle bundle;
        bundle.name = row.name;
        bundle.uri = BundleAddress(row.name);
        bundle.useAtRunTime = row.useAtRunTime;
        downloader.dataBundles.push_back(std::move(bundle));
    }
    auto& manager = home.AddComponent<core::AssetManager>();
    manager.assetDownloader = downloader;

    ObserveMapSmoke(wiring.managers);
    ObserveTownWall(wiring.scene);
}

}  // namespace app
