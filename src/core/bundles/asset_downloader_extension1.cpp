/*
 * Loads a list of bundles one after another and unpacks them into lists of pictures, sounds and
 * meshes that can be looked up by name. onLoadAssets links the entries, LoadBundle starts one
 * load, and its arrival starts the next. setData is a separate step for bundles already loaded and
 * reports its end through onAssetsDownloaded. Loading and unpacking share dataBundles, which may
 * change between frames, so positions are tested again after a wait.
 */
#include "core/bundles/asset_downloader_extension1.h"

#include "core/bundles/asset_manager.h"
#include "engine/base/log.h"

namespace core {

void AssetDownloaderExtension1::onLoadAssets() {
    // With an empty list no bundle would ever arrive, so the end is reported at once.
    if (dataBundles.empty()) {
        if (onAssetsDownloaded) onAssetsDownloaded();
        return;
    }
    loaded = 0;
    total = static_cast<std::int32_t>(dataBundles.size());
    for (std::size_t i = 0; i < dataBundles.size(); ++i) {
        dataBundles[i].parent = engine::Handle<AssetDownloaderExtension1>(*this);
        // Links each entry to the one behind it, with -1 as the end: three bundles get 1, 2 and
        // -1.
        dataBundles[i].nextBundle = i + 1 < dataBundles.size() ? static_cast<int>(i + 1) : -1;
    }
    LoadBundle(0);
}

void AssetDownloaderExtension1::LoadBundle(std::size_t index) {
    if (index >= dataBundles.size()) return;
    // The reference is used only during this call. loadAsset takes the address and the name by
    // value, and the progress callback has its own copy of the name, since the list may change
    // while the load runs.
    const DataBundle& bundle = dataBundles[index];
    auto progress =
        engine::BindTo(*this, [this, name = bundle.name](float done, float, const std::optional<std::string>&) {
            // Progress is counted in bundles: with 2 of 5 done and the third at 0.5, it reports
            // 2.5 out of 5.
            if (onAssetsLoadingProgress)
                onAssetsLoadingProgress(static_cast<float>(loaded) + done, static_cast<float>(total),
                                        "Loading " + name + "...");
        });
    auto arrived = engine::BindTo(*this, [this, index](std::shared_ptr<engine::AssetBundle> assetBundle) {
        BundleArrived(index, std::move(assetBundle));
    });
    // The loads run on the scene's asset manager, as a frame task of its own.
    engine::Component* host = AssetManager::instance.TryGet();
    if (host == nullptr) host = this;
    host->StartTask(loadAsset(bundle.uri, bundle.name, std::move(arrived), std::move(progress)));
}

void AssetDownloaderExtension1::BundleArrived(std::size_t index, std::shared_ptr<engine::AssetBundle> bundle) {
    if (index >= dataBundles.size()) return;  // the list changed meanwhile
    DataBundle& entry = dataBundles[index];
    // Every bundle the chain has done with counts, so that `loaded` reaches `total`; one that did not come (its
    // loader logged why) leaves its place empty, and the chain goes on.
    ++loaded;
    if (bundle) {
        entry.assetBundle = std::move(bundle);
        // The entry keeps its pointer after the unload, so a non-null assetBundle alone doesn't
        // tell that its contents are still there.
        if (!entry.useAtRunTime) entry.assetBundle->Unload(true);
        engine::Log("loaded {}", entry.name);
    }
    if (entry.nextBundle >= 0) LoadBundle(static_cast<std::size_t>(entry.nextBundle));
}

// Reads the cache file only and never downloads. The callback is not called when the name is
// refused or the file yields no bundle, so a caller can't count on an answer.
engine::Task AssetDownloaderExtension1::getAssetBundle(
    std::string passetBundleName, OnAssetLoaded<std::shared_ptr<engine::AssetBundle>> ponAssetloaded) {
    const std::optional<std::filesystem::path> path = CacheFileOf(passetBundleName);
    if (!path) {
        engine::LogError("bundle: the name \"{}\" is not a plain file name; refused", passetBundleName);
        co_return;
    }
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(*path);
    co_await engine::NextFrame();
    if (bundle && ponAssetloaded) ponAssetloaded(std::move(bundle));
}

engine::Task AssetDownloaderExtension1::getData(std::string passetBundleName, std::string pdataName,
                                                OnAssetLoaded<const engine::AssetBundle::Asset&> ponAssetloaded) {
    const std::optional<std::filesystem::path> path = CacheFileOf(passetBundleName);
    if (!path) {
        engine::LogError("bundle: the name \"{}\" is not a plain file name; refused", passetBundleName);
        co_return;
    }
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(*path);
    co_await engine::NextFrame();
    if (!bundle) co_return;
    // The asset is passed by reference out of the bundle that this task holds, so a receiver that
    // needs it after the call has to make its own copy.
    if (const engine::AssetBundle::Asset* asset = bundle->Find(pdataName); asset != nullptr && ponAssetloaded)
        ponAssetloaded(*asset);
}

engine::Task AssetDownloaderExtension1::setData() {
    // The new lists are built aside and moved in at the end, so a lookup during the walk still
    // sees the whole earlier set.
    std::vector<DataSprite> sprites;
    std::vector<DataAudio> audio;
    std::vector<DataAnim> anims;
    const std::size_t count = dataBundles.size();
    // The count from the start keeps the progress total steady, and the second test ends the walk
    // early when the list has shrunk during a wait.
    for (std::size_t i = 0; i < count && i < dataBundles.size(); ++i) {
        // Held here, so that a release meanwhile leaves this walk whole.
        const std::shared_ptr<engine::AssetBundle> bundle = dataBundles[i].assetBundle;
        // Copied for the same reason as the bundle is held: the entry may be gone after the waits
        // below.
        const std::string name = dataBundles[i].name;
        const std::vector<engine::AssetBundle::Asset> assets = bundle ? bundle->Assets() : decltype(assets){};
        for (const engine::AssetBundle::Asset& asset : assets) {
            switch (asset.kind) {
                case engine::BundleAssetKind::Picture:
                    sprites.push_back({asset.name, asset.bytes});
                    break;
                case engine::BundleAssetKind::Sound:
                    audio.push_back({asset.name, asset.bytes});
                    break;
                case engine::BundleAssetKind::Mesh:
                    anims.push_back({asset.name, asset.mesh});
                    break;
                // Materials are not collected, so a lookup by name doesn't find them.
                case engine::BundleAssetKind::Material:
                    break;
            }
            // One asset is unpacked per frame, so 30 assets spread their work over 30 frames.
            co_await engine::NextFrame();
        }
        if (onAssetsLoadingProgress)
            onAssetsLoadingProgress(static_cast<float>(i), static_cast<float>(count), "Unpacking " + name + "...");
    }
    dataSprites = std::move(sprites);
    dataAudio = std::move(audio);
    dataAnim = std::move(anims);
    if (onAssetsDownloaded) onAssetsDownloaded();
}

// Searches pictures, then sounds, then meshes, and the first match wins: a name used for both a
// picture and a sound gives the picture.
std::optional<AssetDownloaderExtension1::UnpackedAsset> AssetDownloaderExtension1::getData(
    std::string_view dataName) const {
    for (const DataSprite& sprite : dataSprites)
        if (sprite.name == dataName) return sprite;
    for (const DataAudio& clip : dataAudio)
        if (clip.name == dataName) return clip;
    for (const DataAnim& anim : dataAnim)
        if (anim.name == dataName) return anim;
    return std::nullopt;
}

void AssetDownloaderExtension1::unloadAssetBundle(const std::vector<std::shared_ptr<engine::AssetBundle>>& pbundles,
                                                  bool punloadAllObjects) {
    for (const std::shared_ptr<engine::AssetBundle>& bundle : pbundles) {
        // Null entries are passed over, since a bundle that did not arrive leaves its place empty.
        if (bundle) bundle->Unload(punloadAllObjects);
    }
}

}  // namespace core
