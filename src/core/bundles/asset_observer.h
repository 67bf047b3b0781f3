#pragma once
// The base of the components that put a cached bundle's materials onto renderers of the scene. While it is
// active it holds its bundle, read from the cache (never downloaded: the scene's chain fills the cache); when it
// is hidden it releases the bundle and gives the renderers back what they had. The file is read once: shown
// again, the observer opens the bundle anew from what it read. A bundle that is not cached yet applies nothing.

#include <memory>
#include <string>
#include <vector>

#include "core/bundles/asset_manager.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/bundle/asset_bundle.h"
#include "engine/scene/component.h"

namespace core {

template <class Self, class Target>
class AssetObserver : public engine::Component {
public:
    static inline engine::Handle<Self> instance;

    std::vector<engine::Handle<Target>> objectsToObserve;
    std::string bundleName;
    std::shared_ptr<engine::AssetBundle> loadedAsset;

    virtual engine::Handle<Self> getInstance() = 0;
    virtual void onApplyBundle() = 0;

    void Awake() override { instance = getInstance(); }

    void OnEnable() override { StartTask(ObserveCor(), "observe bundle"); }

    void OnDisable() override {
        if (!loadedAsset) return;
        loadedAsset->Unload(true);
        loadedAsset.reset();
        onReleaseBundle();
    }

protected:
    engine::Task ObserveCor() {
        co_await engine::NextFrame();  // the scene's loader wakes with the scene
        // A bundle read once is opened again from what was read: a cached bundle never changes.
        if (read_ && readName_ == bundleName) {
            if (std::shared_ptr<engine::AssetBundle> again = read_->Reopen()) {
                loadedAsset = std::move(again);
                onApplyBundle();
                co_return;
            }
        }
        AssetManager* manager = AssetManager::instance.TryGet();
        AssetDownloaderExtension1* downloader = manager != nullptr ? manager->assetDownloader.TryGet() : nullptr;
        if (downloader == nullptr) {
            engine::LogWarning("bundles: no loader in the scene for the bundle {}", bundleName);
            co_return;
        }
        std::shared_ptr<engine::AssetBundle> found;
        co_await downloader->getAssetBundle(
            bundleName, [&found](std::shared_ptr<engine::AssetBundle> bundle) { found = std::move(bundle); });
        if (!found) co_return;  // not cached yet: nothing to apply
        read_ = found;
        readName_ = bundleName;
        loadedAsset = std::move(found);
        onApplyBundle();
    }

    // The bundle's objects are gone: the targets take back what they had before.
    virtual void onReleaseBundle() {}

private:
    // The bundle as first read for `readName_`; it may have been released since, and is reopened from it.
    std::shared_ptr<const engine::AssetBundle> read_;
    std::string readName_;
};

}  // namespace core
