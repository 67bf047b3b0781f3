/*
 * Downloads a bundle in a frame task that polls the request once a frame, then parses the body in
 * memory. A failure is logged and handed on as a null bundle, so the arrival callback is called
 * either way.
 */
#include "core/bundles/a_asset_downloader.h"

#include "engine/base/log.h"
#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_reader.h"
#include "engine/net/web_request.h"

namespace core {

// The parameters are taken by value because the task outlives the call that starts it, and
// references could dangle after the first wait.
engine::Task AAssetDownloader::loadAsset(std::string uri, std::string assetBundleName,
                                         OnAssetDownloaded onAssetDownloaded,
                                         OnAssetsLoadingProgress ponAssetsLoadingProgress) {
    auto request = engine::WebRequest::Get(uri);
    request->SetMaxBodyBytes(engine::BundleContents::kMaxBytes);
    request->Send();
    while (!request->IsDone()) {
        if (ponAssetsLoadingProgress) ponAssetsLoadingProgress(request->DownloadProgress(), 1.0f, std::nullopt);
        co_await engine::NextFrame();
    }
    std::shared_ptr<engine::AssetBundle> bundle;
    if (request->IsNetworkError() || request->IsHttpError()) {
        engine::LogError("bundle {}: the download failed ({})", assetBundleName,
                         request->IsNetworkError() ? request->Error() : std::to_string(request->ResponseCode()));
    } else {
        std::string why;
        if (auto contents = engine::ReadBundle(request->Text(), &why)) {
            bundle = engine::AssetBundle::FromContents(assetBundleName, std::move(*contents));
        } else {
            engine::LogError("bundle {}: refused, {}", assetBundleName, why);
        }
    }
    // Also reported after a failure: full progress means that the wait is over, not that a bundle
    // came.
    if (ponAssetsLoadingProgress) ponAssetsLoadingProgress(1.0f, 1.0f, std::nullopt);
    if (onAssetDownloaded) onAssetDownloaded(std::move(bundle));
}

}  // namespace core
