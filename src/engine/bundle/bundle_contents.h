#pragma once
// What an asset bundle holds: named materials, pictures, sounds and mesh templates. A bundle is data only: it
// carries no code, and its pictures and sounds stay the bytes of their files until something shows or plays them.
//
// On disk (all numbers little-endian):
//   "VHAB"  u16 version  u16 count  count x entry  u32 CRC-32 of every byte before it
//   entry:  u8 kind  u8 name length  name (UTF-8, 1-255 bytes)  u32 payload length  payload
//   material (kind 1): 4 x f32 colour (sRGB with alpha, 0-1), u8 flags (bit 0: transparent); 17 bytes
//   picture (kind 2), sound (kind 3): the file's bytes
//   mesh (kind 4): u32 vertex count, per vertex 3 x f32 position, 3 x f32 normal, u32 RGBA8 colour;
//                  u32 index count (a multiple of 3), u32 indices below the vertex count

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class BundleAssetKind : std::uint8_t { Material = 1, Picture = 2, Sound = 3, Mesh = 4 };

struct BundleMaterial {
    glm::vec4 color{1.0f};
    bool transparent = false;
};

struct BundleMeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    std::uint32_t color = 0xffffffffu;
};

struct BundleMeshData {
    std::vector<BundleMeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct BundleAsset {
    BundleAssetKind kind = BundleAssetKind::Material;
    std::string name;
    BundleMaterial material;  // kind Material
    std::string bytes;        // kinds Picture and Sound
    BundleMeshData mesh;      // kind Mesh
};

struct BundleContents {
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMaxBytes = 16u << 20;
    static constexpr std::size_t kMaxAssets = 1024;

    std::vector<BundleAsset> assets;  // in the file's order
};

}  // namespace engine
