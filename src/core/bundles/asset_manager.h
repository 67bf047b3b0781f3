#pragma once
// The scene's bundle service: holds the scene's loader, starts its chain when the scene starts, and runs the
// loads as its own frame tasks. Observers reach the loader through `instance`.

#include "core/bundles/asset_downloader_extension1.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {

class AssetManager final : public engine::Component {
public:
    static inline engine::Handle<AssetManager> instance;

    engine::Handle<AssetDownloaderExtension1> assetDownloader;

    void Awake() override;
    void Start() override;
};

}  // namespace core
