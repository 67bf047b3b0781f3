#pragma once
// Puts the bundle's material "smokelight" on the particle systems of its observed objects (the map's smoke).

#include <memory>
#include <vector>

#include "core/bundles/asset_observer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace core {

class AssetObserverKingdom final : public AssetObserver<AssetObserverKingdom, engine::Object> {
public:
    static constexpr std::string_view kMaterialName = "smokelight";

    engine::Handle<AssetObserverKingdom> getInstance() override;
    void onApplyBundle() override;

protected:
    void onReleaseBundle() override;

private:
    struct Replaced {
        engine::Handle<engine::ParticleSystem> particles;
        std::shared_ptr<const engine::Material> before;
    };
    std::vector<Replaced> replaced_;
};

}  // namespace core
