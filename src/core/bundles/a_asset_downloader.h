#pragma once
// The base of the bundle loaders. Its own loadAsset fetches a bundle straight from its address and keeps no
// copy; the cached loader overrides it.

#include <string>

#include "core/bundles/bundle_callbacks.h"
#include "engine/scene/component.h"

namespace core {

class AAssetDownloader : public engine::Component {
public:
    // A frame task: the bundle at `uri`, handed to `onAssetDownloaded` (null when none arrived), with progress
    // (done share, out of 1) each frame while it comes.
    virtual engine::Task loadAsset(std::string uri, std::string assetBundleName, OnAssetDownloaded onAssetDownloaded,
                                   OnAssetsLoadingProgress ponAssetsLoadingProgress);
    virtual void onLoadAssets() = 0;
};

}  // namespace core
