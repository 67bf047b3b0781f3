/*
 * Tries the cache file first and downloads only when it yields no bundle; a saved download is then
 * read back from that same file. The name check comes before any file or network access, and the
 * path it yields serves all later steps. Whichever way loadAsset ends, it calls the arrival
 * callback once, with null when there is no bundle, so a caller that chains its loads can go on.
 */
#include "core/bundles/asset_downloader_extension.h"

#include <algorithm>

#include "core/data/json_saver.h"
#include "engine/base/log.h"
#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_reader.h"
#include "engine/net/web_request.h"
#include "platform/storage/file_name.h"
#include "platform/storage/files.h"

namespace core {
namespace {

// Only for the log text; the path used for the files is not changed.
std::string Backslashed(const std::filesystem::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

}  // namespace

std::optional<std::filesystem::path> AssetDownloaderExtension::CacheFileOf(std::string_view assetBundleName) {
    // The bare name is tested before the extension is added: "castle" gives "castle.vessa3d" in
    // the cache folder, while "../castle" gives none.
    if (!platform::IsPlainFileName(assetBundleName)) return std::nullopt;
    return platform::JoinFileName(JSONSaver::PersistentDataPath() / cacheFolder,
                                  std::string(assetBundleName) + std::string(extension));
}

engine::Task AssetDownloaderExtension::loadAsset(std::string uri, std::string assetBundleName,
                                                 OnAssetDownloaded ponAssetDownloaded,
                                                 OnAssetsLoadingProgress ponAssetsLoadingProgress) {
    const std::optional<std::filesystem::path> path = CacheFileOf(assetBundleName);
    if (!path) {
        engine::LogError("bundle: the name \"{}\" is not a plain file name; refused", assetBundleName);
        if (ponAssetDownloaded) ponAssetDownloaded(nullptr);
        co_return;
    }
    cachePath = path->string();

    if (std::shared_ptr<engine::AssetBundle> cached = engine::AssetBundle::LoadFromFile(*path)) {
        // Even a cached bundle waits a frame, so its callback doesn't run inside the call that
        // started the load. BundleArrived starts the next load from that callback, and the wait
        // keeps a long chain of cached bundles from nesting.
        co_await engine::NextFrame();
        if (ponAssetsLoadingProgress) ponAssetsLoadingProgress(1.0f, 1.0f, std::nullopt);
        if (ponAssetDownloaded) ponAssetDownloaded(std::move(cached));
        co_return;
    }

    auto request = engine::WebRequest::Get(uri);
    request->SetMaxBodyBytes(engine::BundleContents::kMaxBytes);
    request->Send();
    while (!request->IsDone()) {
        if (ponAssetsLoadingProgress) ponAssetsLoadingProgress(0.0f, 1.0f, std::nullopt);
        co_await engine::NextFrame();
    }
    std::string why;
    // Still holds a value at the end only when a good download could not be saved, and the bundle
    // is then built from memory. Otherwise it is empty and the file is read.
    std::optional<engine::BundleContents> downloaded;
    if (request->IsNetworkError() || request->IsHttpError()) {
        why = request->IsNetworkError() ? request->Error() : "status " + std::to_string(request->ResponseCode());
    } else if (downloaded = engine::ReadBundle(request->Text(), &why); !downloaded) {
        why = "not a whole bundle: " + why;
    } else {
        // An empty `why` marks a good download for the log line below, so anything left in it by
        // the parser is dropped.
        why.clear();
        platform::FileStatus status = platform::CreateFolders(path->parent_path());
        // Skipped when the folder could not be made; `status` then still carries that first error
        // to the log.
        if (status) status = platform::WriteFileAtomically(*path, request->Text());
        if (status) {
            downloaded.reset();  // read back from the cache below
        } else {
            engine::LogError("Failed To Save Data to: {}", Backslashed(*path));
            engine::LogError("Error: {}", status.message);
        }
    }
    if (!why.empty()) engine::LogError("bundle {}: the download failed ({}); nothing is cached", assetBundleName, why);

    // A good download that could not be cached is still this run's bundle; it is fetched again next time.
    std::shared_ptr<engine::AssetBundle> loaded =
        downloaded ? engine::AssetBundle::FromContents(assetBundleName, std::move(*downloaded))
                   : engine::AssetBundle::LoadFromFile(*path);
    co_await engine::NextFrame();
    if (ponAssetDownloaded) ponAssetDownloaded(std::move(loaded));
}

}  // namespace core
