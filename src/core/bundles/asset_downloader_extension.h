#pragma once
// The cached bundle loader: a bundle comes from its file "<data folder>/YREAssets/<name>.vessa3d" when that file
// holds one, and otherwise from its address, and is then written there. A cached file is never refreshed, even
// when the address serves a newer bundle. A download that fails, or that is no whole bundle, is not written; a
// good one that cannot be written is logged and used all the same.
//
// A bundle's name comes from scene data and the server, so one that is not a plain file name (a separator, "..")
// is refused and logged, and nothing is read or written for it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/bundles/a_asset_downloader.h"

namespace core {

class AssetDownloaderExtension : public AAssetDownloader {
public:
    static constexpr std::string_view cacheFolder = "YREAssets";
    static constexpr std::string_view extension = ".vessa3d";

    std::string cachePath;  // the bundle file last used

    // The cache file of a bundle, or none for a name that would lead out of the cache folder.
    static std::optional<std::filesystem::path> CacheFileOf(std::string_view assetBundleName);

    engine::Task loadAsset(std::string uri, std::string assetBundleName, OnAssetDownloaded ponAssetDownloaded,
                           OnAssetsLoadingProgress ponAssetsLoadingProgress) override;
};

}  // namespace core
