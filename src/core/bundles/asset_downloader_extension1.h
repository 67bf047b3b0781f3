#pragma once
// The scene's bundle loader: the chain of configured bundles, fetched one after another when the scene starts
// (so that the cache is filled), the look-ups of one cached bundle for the observers, and the unpacking of the
// loaded bundles into named pictures, sounds and mesh templates.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/bundles/asset_downloader_extension.h"
#include "engine/base/handle.h"
#include "engine/bundle/asset_bundle.h"

namespace core {

class AssetDownloaderExtension1 final : public AssetDownloaderExtension {
public:
    struct DataBundle {
        engine::Handle<AssetDownloaderExtension1> parent;
        std::string name;  // also its cache file's name
        std::string uri;
        std::shared_ptr<engine::AssetBundle> assetBundle;
        int nextBundle = -1;       // the next bundle's place in dataBundles; -1 ends the chain
        bool useAtRunTime = true;  // false: only fetched into the cache, and released at once
    };
    struct DataSprite {
        std::string name;
        std::string sprite;  // the picture file's bytes
    };
    struct DataAudio {
        std::string name;
        std::string clip;  // the sound file's bytes
    };
    struct DataAnim {
        std::string name;
        std::shared_ptr<engine::Mesh> animObject;  // what a copy of the template shows
    };
    using UnpackedAsset = std::variant<DataSprite, DataAudio, DataAnim>;

    std::vector<DataBundle> dataBundles;
    std::vector<DataSprite> dataSprites;
    std::vector<DataAudio> dataAudio;
    std::vector<DataAnim> dataAnim;
    std::int32_t loaded = 0;
    std::int32_t total = 0;
    OnAssetsDownloaded onAssetsDownloaded;
    OnAssetsLoadingProgress onAssetsLoadingProgress;

    void onLoadAssets() override;

    // Frame tasks on this loader. Each reads the cache file of one bundle only, and ends without calling back
    // when that file holds none.
    engine::Task getAssetBundle(std::string passetBundleName,
                                OnAssetLoaded<std::shared_ptr<engine::AssetBundle>> ponAssetloaded);
    engine::Task getData(std::string passetBundleName, std::string pdataName,
                         OnAssetLoaded<const engine::AssetBundle::Asset&> ponAssetloaded);
    // Unpacks the loaded bundles, one asset a frame, then calls onAssetsDownloaded.
    engine::Task setData();

    // The first unpacked asset of that name: sprites first, then sounds, then templates.
    std::optional<UnpackedAsset> getData(std::string_view dataName) const;
    void unloadAssetBundle(const std::vector<std::shared_ptr<engine::AssetBundle>>& pbundles, bool punloadAllObjects);

private:
    void LoadBundle(std::size_t index);
    void BundleArrived(std::size_t index, std::shared_ptr<engine::AssetBundle> bundle);
};

}  // namespace core
