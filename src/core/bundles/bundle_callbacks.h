#pragma once
// The callback shapes of the bundle loaders.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AssetBundle;
}

namespace core {

// A bundle that arrived, or null when none did.
using OnAssetDownloaded = std::function<void(std::shared_ptr<engine::AssetBundle>)>;
template <class T>
using OnAssetLoaded = std::function<void(T)>;
using OnAssetsDownloaded = std::function<void()>;
// Amount loaded, out of total, and a status text or none.
using OnAssetsLoadingProgress = std::function<void(float loaded, float total, std::optional<std::string> data)>;

}  // namespace core
