/*
 * Publishes this component through `instance` on waking, so that observers can reach the loader,
 * and starts the loader's chain later, in Start, if the scene has one.
 */
#include "core/bundles/asset_manager.h"

#include "engine/base/log.h"

namespace core {

void AssetManager::Awake() { instance = engine::Handle<AssetManager>(*this); }

void AssetManager::Start() {
    AssetDownloaderExtension1* downloader = assetDownloader.TryGet();
    if (downloader == nullptr) {
        engine::LogWarning("bundles: the scene has no bundle loader");
        return;
    }
    downloader->onAssetsDownloaded = [] { engine::LogError("onAssetsDownloaded"); };
    downloader->onLoadAssets();
}

}  // namespace core
