#pragma once
// Puts the bundle's material named as the bundle into material slot `indexMat` of each observed renderer; the
// renderer's other materials stay. A renderer has one slot, so any other index is logged and skipped.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bundles/asset_observer.h"
#include "engine/render/mesh_renderer.h"

namespace core {

class AssetObserverMeshRenderer final : public AssetObserver<AssetObserverMeshRenderer, engine::MeshRenderer> {
public:
    std::int32_t indexMat = 0;

    engine::Handle<AssetObserverMeshRenderer> getInstance() override;
    void onApplyBundle() override;

protected:
    void onReleaseBundle() override;

private:
    struct Replaced {
        engine::Handle<engine::MeshRenderer> renderer;
        std::shared_ptr<const engine::Material> before;
    };
    std::vector<Replaced> replaced_;
};

}  // namespace core
