/*
 * Builds the whole file in one string: header, then each asset's name and payload behind their
 * lengths, then the checksum over all of it. Put alone decides the byte order, and the layout has
 * to stay in step with what ReadBundle expects. A broken limit returns nothing, even when earlier
 * assets were already written.
 */
#include "engine/bundle/bundle_writer.h"

#include <bit>

#include "engine/bundle/bundle_reader.h"

namespace engine {
namespace {

// Lowest byte first: 0x0102 with width 2 becomes 02 01. Bytes above the width are dropped, so the
// value must fit.
void Put(std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}
void PutFloat(std::string& out, float value) { Put(out, std::bit_cast<std::uint32_t>(value), 4); }

// Made as a separate string because the entry stores the payload's length ahead of it.
std::string Payload(const BundleAsset& asset) {
    std::string payload;
    switch (asset.kind) {
        case BundleAssetKind::Material:
            for (int i = 0; i < 4; ++i) PutFloat(payload, asset.material.color[i]);
            Put(payload, asset.material.transparent ? 1u : 0u, 1);
            break;
        case BundleAssetKind::Picture:
        case BundleAssetKind::Sound:
            payload = asset.bytes;
            break;
        case BundleAssetKind::Mesh:
            Put(payload, static_cast<std::uint32_t>(asset.mesh.vertices.size()), 4);
            for (const BundleMeshVertex& vertex : asset.mesh.vertices) {
                for (int i = 0; i < 3; ++i) PutFloat(payload, vertex.position[i]);
                for (int i = 0; i < 3; ++i) PutFloat(payload, vertex.normal[i]);
                Put(payload, vertex.color, 4);
            }
            Put(payload, static_cast<std::uint32_t>(asset.mesh.indices.size()), 4);
            for (const std::uint32_t index : asset.mesh.indices) Put(payload, index, 4);
            break;
    }
    return payload;
}

}  // namespace

std::optional<std::string> WriteBundle(const BundleContents& contents) {
    if (contents.assets.size() > BundleContents::kMaxAssets) return std::nullopt;
    std::string out = "VHAB";
    Put(out, BundleContents::kVersion, 2);
    Put(out, static_cast<std::uint32_t>(contents.assets.size()), 2);
    for (const BundleAsset& asset : contents.assets) {
        // The length travels in one byte, hence 255, counted in bytes and not in characters.
        if (asset.name.empty() || asset.name.size() > 255) return std::nullopt;
        const std::string payload = Payload(asset);
        Put(out, static_cast<std::uint32_t>(asset.kind), 1);
        Put(out, static_cast<std::uint32_t>(asset.name.size()), 1);
        out += asset.name;
        Put(out, static_cast<std::uint32_t>(payload.size()), 4);
        out += payload;
        // The 4 keeps room for the checksum still to come, so the finished file can be exactly
        // kMaxBytes long but no longer.
        if (out.size() + 4 > BundleContents::kMaxBytes) return std::nullopt;
    }
    // The checksum is computed as an argument, before Put appends to out, so it covers the bytes
    // before it and not itself.
    Put(out, BundleChecksum(out), 4);
    return out;
}

}  // namespace engine
