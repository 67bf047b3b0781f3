#pragma once
// A bundle loaded from its file: its materials and meshes made ready for renderers, its pictures and sounds kept
// as the bytes of their files. Holders share it; Unload lets go of what it made, and a material or mesh that a
// renderer still holds stays alive with that renderer.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/bundle_contents.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class AssetBundle {
public:
    struct Asset {
        BundleAssetKind kind = BundleAssetKind::Material;
        std::string name;
        std::shared_ptr<const Material> material;  // kind Material
        std::shared_ptr<Mesh> mesh;                // kind Mesh
        std::string bytes;                         // kinds Picture and Sound
    };

    // The bundle of a file, or null when the file is missing or is not a whole bundle (logged with the reason).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> FromContents(std::string name, BundleContents contents);

    // A new bundle of the same contents, loaded, whether or not this one was unloaded since: what was read once
    // need not be read again. Null for a bundle that was not made from contents.
    std::shared_ptr<AssetBundle> Reopen() const;

    const std::string& Name() const { return name_; }
    bool Loaded() const { return loaded_; }
    // Every asset, in the file's order; empty once unloaded.
    const std::vector<Asset>& Assets() const { return assets_; }
    // The first material of that name, or null.
    std::shared_ptr<const Material> FindMaterial(std::string_view name) const;
    const Asset* Find(std::string_view name) const;

    // Lets go of the bundle's assets. With `unloadAllObjects`, also tells whoever put its materials on renderers
    // (through ObjectsUnloaded) so that they take them off.
    void Unload(bool unloadAllObjects);
    bool ObjectsUnloaded() const { return objectsUnloaded_; }

private:
    std::string name_;
    std::shared_ptr<const BundleContents> source_;
    std::vector<Asset> assets_;
    bool loaded_ = false;
    bool objectsUnloaded_ = false;
};

}  // namespace engine
