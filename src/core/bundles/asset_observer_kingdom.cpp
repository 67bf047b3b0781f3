/*
 * Swaps the material of the observed particle systems for one from the loaded bundle, and undoes
 * the swap on release. Applying records each system with its former material in `replaced_`;
 * releasing walks that list and empties it.
 */
#include "core/bundles/asset_observer_kingdom.h"

namespace core {

engine::Handle<AssetObserverKingdom> AssetObserverKingdom::getInstance() {
    return engine::Handle<AssetObserverKingdom>(*this);
}

void AssetObserverKingdom::onApplyBundle() {
    std::shared_ptr<const engine::Material> material = loadedAsset ? loadedAsset->FindMaterial(kMaterialName) : nullptr;
    if (!material) {
        engine::LogWarning("bundles: {} holds no material {}", bundleName, kMaterialName);
        return;
    }
    for (const engine::Handle<engine::Object>& observed : objectsToObserve) {
        engine::Object* object = observed.TryGet();
        auto* particles = object != nullptr ? object->GetComponent<engine::ParticleSystem>() : nullptr;
        if (particles == nullptr) {
            engine::LogWarning("bundles: an observed object of {} is gone or has no particles", bundleName);
            continue;
        }
        // The former material is recorded before the next line overwrites it; afterwards it could
        // not be given back.
        replaced_.push_back({engine::Handle<engine::ParticleSystem>(*particles), particles->material});
        particles->material = material;
    }
}

void AssetObserverKingdom::onReleaseBundle() {
    for (Replaced& entry : replaced_) {
        // A particle system that has gone since the swap is passed over, and the others still get
        // theirs back.
        if (engine::ParticleSystem* particles = entry.particles.TryGet()) particles->material = std::move(entry.before);
    }
    replaced_.clear();
}

}  // namespace core
