/*
 * Refuses or accepts a whole bundle at once: size, magic and the trailing checksum are tested
 * before any field is interpreted, then the header and entries are walked with a Cursor. Each
 * payload is cut out as its own view, and ReadMaterial and ReadMesh put a fresh Cursor on it, so a
 * malformed payload can't read into the next entry. A Cursor's failure is sticky, which lets
 * callers read several fields and ask Ok once. A refusal returns no contents, never the assets
 * read so far.
 */
#include "engine/bundle/bundle_reader.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kMagic = "VHAB";
// Four f32 channels and one flag byte: 4 x 4 + 1 = 17.
constexpr std::size_t kMaterialBytes = 17;
// Size on disk, 3 x 4 + 3 x 4 + 4 = 28, kept apart from sizeof(BundleMeshVertex), which the
// compiler's layout decides.
constexpr std::size_t kVertexBytes = 28;

// Entry i is what eight low-bit-first steps make of byte i, so that BundleChecksum can take a byte
// per lookup. The constant is the IEEE polynomial with its bits reversed, to match the right
// shifts.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) value = (value & 1u) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}

// Reads little-endian numbers off the front of the bytes; any read past the end fails and stays failed.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    std::size_t Left() const { return bytes_.size() - at_; }

    // Width is at most 4. The bytes 34 12 read with width 2 give 0x1234. A failed read gives 0,
    // which looks like a stored 0, so callers must ask Ok before they trust it.
    std::uint32_t Number(int width) {
        if (!Need(static_cast<std::size_t>(width))) return 0;
        std::uint32_t value = 0;
        // The cast through uint8_t matters where char is signed: a byte of 0x80 would otherwise
        // widen to 0xFFFFFF80 and set the higher bytes too.
        for (int i = 0; i < width; ++i) value |= std::uint32_t(std::uint8_t(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<std::size_t>(width);
        return value;
    }
    float Float() { return std::bit_cast<float>(Number(4)); }
    // The result points into the caller's bytes, so whatever outlives them has to be copied.
    std::string_view Bytes(std::size_t count) {
        if (!Need(count)) return {};
        std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }

private:
    // Compares with what is left rather than adding count to at_, so a huge count can't wrap
    // around. Since at_ moves only after this succeeds, Left can't go below zero.
    bool Need(std::size_t count) {
        if (!ok_ || Left() < count) ok_ = false;
        return ok_;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::optional<BundleContents> Refuse(std::string* why, std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool ReadMaterial(std::string_view payload, BundleMaterial& material) {
    if (payload.size() != kMaterialBytes) return false;
    Cursor cursor(payload);
    for (int i = 0; i < 4; ++i) {
        const float channel = cursor.Float();
        // NaN fails neither range comparison, so it needs the isfinite test.
        if (!std::isfinite(channel) || channel < 0.0f || channel > 1.0f) return false;
        material.color[i] = channel;
    }
    const std::uint32_t flags = cursor.Number(1);
    // Bits without a meaning in this version refuse the material: flags of 0 and 1 pass, 2 and 3
    // do not.
    if ((flags & ~1u) != 0) return false;
    material.transparent = (flags & 1u) != 0;
    return true;
}

bool ReadMesh(std::string_view payload, BundleMeshData& mesh) {
    Cursor cursor(payload);
    const std::uint32_t vertexCount = cursor.Number(4);
    // The count is held against the bytes present before anything is allocated, and by division so
    // that no product can overflow: with 60 bytes left, 60 / 28 allows at most 2 vertices.
    if (!cursor.Ok() || vertexCount > cursor.Left() / kVertexBytes) return false;
    mesh.vertices.resize(vertexCount);
    for (BundleMeshVertex& vertex : mesh.vertices) {
        for (int i = 0; i < 3; ++i) vertex.position[i] = cursor.Float();
        for (int i = 0; i < 3; ++i) vertex.normal[i] = cursor.Float();
        vertex.color = cursor.Number(4);
        if (!Finite(vertex.position) || !Finite(vertex.normal)) return false;
    }
    const std::uint32_t indexCount = cursor.Number(4);
    // The indices must fill the rest exactly. A count of 6 needs 24 bytes; 25 would pass the
    // division (25 / 4 = 6) but fails the remainder test.
    if (!cursor.Ok() || indexCount % 3 != 0 || indexCount != cursor.Left() / 4 || cursor.Left() % 4 != 0) return false;
    mesh.indices.resize(indexCount);
    for (std::uint32_t& index : mesh.indices) {
        index = cursor.Number(4);
        // With no vertices every index is refused, so an empty mesh passes only with no indices.
        if (index >= vertexCount) return false;
    }
    return cursor.Ok() && cursor.Left() == 0;
}

}  // namespace

// The table is built on the first call and kept. Starting from all ones makes leading zero bytes
// count; the text "123456789" gives 0xCBF43926.
std::uint32_t BundleChecksum(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) crc = table[(crc ^ std::uint8_t(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::optional<BundleContents> ReadBundle(std::string_view bytes, std::string* why) {
    if (bytes.size() > BundleContents::kMaxBytes) return Refuse(why, "larger than a bundle may be");
    // The 8 are version (2), count (2) and checksum (4), so an empty bundle of 12 bytes is the
    // shortest accepted. This also keeps size() - 4 below from wrapping.
    if (bytes.size() < kMagic.size() + 8 || bytes.substr(0, kMagic.size()) != kMagic)
        return Refuse(why, "not a bundle (wrong magic)");
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Cursor trailer(bytes.substr(bytes.size() - 4));
    if (trailer.Number(4) != BundleChecksum(body)) return Refuse(why, "damaged (the checksum does not match)");

    Cursor cursor(body.substr(kMagic.size()));
    const std::uint32_t version = cursor.Number(2);
    if (version == 0) return Refuse(why, "version 0 is no bundle version");
    if (version > BundleContents::kVersion)
        return Refuse(why, "version " + std::to_string(version) + " is newer than this client reads");
    const std::uint32_t count = cursor.Number(2);
    if (count > BundleContents::kMaxAssets) return Refuse(why, "too many assets");

    BundleContents contents;
    contents.assets.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        BundleAsset asset;
        const std::uint32_t kind = cursor.Number(1);
        const std::uint32_t nameLength = cursor.Number(1);
        asset.name = std::string(cursor.Bytes(nameLength));
        const std::uint32_t payloadLength = cursor.Number(4);
        const std::string_view payload = cursor.Bytes(payloadLength);
        // One test covers the five reads above: after the first failure the rest return zeros or
        // empty views. It comes before the name test so that a cut file isn't reported as a
        // nameless asset.
        if (!cursor.Ok()) return Refuse(why, "cut short in asset " + std::to_string(i));
        if (nameLength == 0) return Refuse(why, "asset " + std::to_string(i) + " has no name");
        bool shaped = true;
        switch (kind) {
            case std::uint32_t(BundleAssetKind::Material):
                shaped = ReadMaterial(payload, asset.material);
                break;
            case std::uint32_t(BundleAssetKind::Picture):
            case std::uint32_t(BundleAssetKind::Sound):
                asset.bytes = std::string(payload);
                break;
            case std::uint32_t(BundleAssetKind::Mesh):
                shaped = ReadMesh(payload, asset.mesh);
                break;
            default:
                return Refuse(why, "asset " + std::to_string(i) + " is of an unknown kind");
        }
        if (!shaped) return Refuse(why, "asset \"" + asset.name + "\" is not of its kind's shape");
        // Cast only after the switch has turned unknown numbers away. Names are not compared with
        // earlier ones, so duplicates stay, in file order.
        asset.kind = static_cast<BundleAssetKind>(kind);
        contents.assets.push_back(std::move(asset));
    }
    if (cursor.Left() != 0) return Refuse(why, "bytes after the last asset");
    return contents;
}

}  // namespace engine
