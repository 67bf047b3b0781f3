/*
 * Swaps the material of each observed renderer for the one the bundle holds under its own name,
 * keeping the former ones in `replaced_` until release puts them back. Both checks come before the
 * loop, so a missing material or a wrong slot changes no renderer.
 */
#include "core/bundles/asset_observer_mesh_renderer.h"

namespace core {

engine::Handle<AssetObserverMeshRenderer> AssetObserverMeshRenderer::getInstance() {
    return engine::Handle<AssetObserverMeshRenderer>(*this);
}

void AssetObserverMeshRenderer::onApplyBundle() {
    std::shared_ptr<const engine::Material> material = loadedAsset ? loadedAsset->FindMaterial(bundleName) : nullptr;
    if (!material) {
        engine::LogWarning("bundles: {} holds no material of its own name", bundleName);
        return;
    }
    if (indexMat != 0) {
        engine::LogWarning("bundles: material slot {} is out of range for {}", indexMat, bundleName);
        return;
    }
    for (const engine::Handle<engine::MeshRenderer>& observed : objectsToObserve) {
        engine::MeshRenderer* renderer = observed.TryGet();
        if (renderer == nullptr) {
            engine::LogWarning("bundles: an observed renderer of {} is gone", bundleName);
            continue;
        }
        replaced_.push_back({observed, renderer->material});
        renderer->material = material;
    }
}

// With `replaced_` empty, as after an apply that returned early, this does nothing. Otherwise each
// renderer that still exists takes back its own former material.
void AssetObserverMeshRenderer::onReleaseBundle() {
    for (Replaced& entry : replaced_) {
        if (engine::MeshRenderer* renderer = entry.renderer.TryGet()) renderer->material = std::move(entry.before);
    }
    replaced_.clear();
}

}  // namespace core
