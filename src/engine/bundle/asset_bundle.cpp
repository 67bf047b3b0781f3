/*
 * Turns a bundle file into materials, meshes and byte blocks that are looked up by name.
 * LoadFromFile reads and parses, then hands the result to FromContents, which builds the assets
 * and keeps a whole copy of the contents. Reopen builds another bundle from that copy without
 * reading the file again. Unload empties the asset list but leaves the copy, so Reopen still works
 * after it.
 */
#include "engine/bundle/asset_bundle.h"

#include "engine/base/log.h"
#include "engine/bundle/bundle_reader.h"
#include "platform/storage/files.h"

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    // A missing file gives null without a warning, unlike one that can't be read or is refused.
    if (!platform::Exists(path)) return nullptr;
    const platform::FileContent content = platform::ReadFile(path, BundleContents::kMaxBytes + 1);
    if (!content.status) {
        LogWarning("bundle {}: can't be read ({})", path.filename().string(), content.status.message);
        return nullptr;
    }
    std::string why;
    std::optional<BundleContents> contents = ReadBundle(content.bytes, &why);
    if (!contents) {
        LogWarning("bundle {}: refused, {}", path.filename().string(), why);
        return nullptr;
    }
    return FromContents(path.stem().string(), std::move(*contents));
}

std::shared_ptr<AssetBundle> AssetBundle::FromContents(std::string name, BundleContents contents) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    bundle->loaded_ = true;
    // Copied before the loop, which moves indices and bytes out of `contents`; a later copy would
    // lack them.
    bundle->source_ = std::make_shared<const BundleContents>(contents);
    for (BundleAsset& given : contents.assets) {
        Asset asset;
        asset.kind = given.kind;
        asset.name = given.name;
        switch (given.kind) {
            case BundleAssetKind::Material: {
                auto material = std::make_shared<Material>();
                material->color = given.material.color;
                material->transparent = given.material.transparent;
                asset.material = std::move(material);
                break;
            }
            case BundleAssetKind::Mesh: {
                auto mesh = std::make_shared<Mesh>(given.name);
                mesh->vertices.reserve(given.mesh.vertices.size());
                // Position, normal and colour come from the bundle; the other two vertex fields
                // start at zero.
                for (const BundleMeshVertex& vertex : given.mesh.vertices)
                    mesh->vertices.push_back({vertex.position, vertex.normal, glm::vec2(0.0f), vertex.color, 0.0f});
                mesh->indices = std::move(given.mesh.indices);
                mesh->Changed();
                asset.mesh = std::move(mesh);
                break;
            }
            case BundleAssetKind::Picture:
            case BundleAssetKind::Sound:
                asset.bytes = std::move(given.bytes);
                break;
        }
        bundle->assets_.push_back(std::move(asset));
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Reopen() const {
    if (!source_) return nullptr;
    // The contents are passed by value, so FromContents empties a copy and `source_` stays whole
    // for the next call.
    return FromContents(name_, *source_);
}

std::shared_ptr<const Material> AssetBundle::FindMaterial(std::string_view name) const {
    for (const Asset& asset : assets_) {
        // The kind is compared too, so a mesh of the same name listed earlier does not hide the
        // material.
        if (asset.kind == BundleAssetKind::Material && asset.name == name) return asset.material;
    }
    return nullptr;
}

// Goes by name alone, and the first match in bundle order wins. The pointer leads into `assets_`,
// so it must not be used after Unload or once the bundle is gone.
const AssetBundle::Asset* AssetBundle::Find(std::string_view name) const {
    for (const Asset& asset : assets_) {
        if (asset.name == name) return &asset;
    }
    return nullptr;
}

// Drops the bundle's own references only: a material that a caller got from FindMaterial lives on
// through its shared_ptr. Both lookups return null from here on, and a later call with false does
// not take `objectsUnloaded_` back.
void AssetBundle::Unload(bool unloadAllObjects) {
    assets_.clear();
    loaded_ = false;
    if (unloadAllObjects) objectsUnloaded_ = true;
}

}  // namespace engine
