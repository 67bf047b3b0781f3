// The bundle file: what the writer makes reads back the same, and nothing but a whole bundle of a known version
// is taken.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_reader.h"
#include "engine/bundle/bundle_writer.h"

namespace {

// Holds one asset of each kind, and their order matters to the tests below: the material comes
// first so that its fields have fixed offsets, and the mesh last so that its payload ends right
// before the checksum.
engine::BundleContents Sample() {
    engine::BundleContents contents;
    engine::BundleAsset smoke;
    smoke.name = "smokelight";
    smoke.material = {{1.0f, 0.9f, 0.7f, 0.5f}, true};
    engine::BundleAsset picture;
    picture.kind = engine::BundleAssetKind::Picture;
    picture.name = "banner";
    // The length is given because the data holds a zero byte; without it the string would end
    // after "PNG".
    picture.bytes = std::string("\x89PNG\0\x01", 6);
    engine::BundleAsset sound;
    sound.kind = engine::BundleAssetKind::Sound;
    sound.name = "chime";
    sound.bytes = "RIFF";
    engine::BundleAsset mesh;
    mesh.kind = engine::BundleAssetKind::Mesh;
    mesh.name = "pennant";
    mesh.mesh.vertices = {{{0, 1, 0}, {0, 0, 1}, 0xff0000ffu}, {{0, 0, 0}, {0, 0, 1}, 1u}, {{1, 0, 0}, {0, 0, 1}, 2u}};
    mesh.mesh.indices = {0, 1, 2};
    contents.assets = {smoke, picture, sound, mesh};
    return contents;
}

std::string Written() { return engine::WriteBundle(Sample()).value(); }

// Puts a fresh checksum on edited bytes, so that the reader looks past it at what was edited.
std::string Resealed(std::string bytes) {
    // The last four bytes are the checksum, low byte first, over everything before them. The input
    // must be at least that long, or the size would wrap around.
    bytes.resize(bytes.size() - 4);
    const std::uint32_t crc = engine::BundleChecksum(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((crc >> (8 * i)) & 0xFFu));
    return bytes;
}

TEST(BundleFormat, EveryKindReadsBackAsWritten) {
    const std::string bytes = Written();
    // The header starts with the magic and then the version, low byte first, so version 1 is the
    // bytes 1 and 0.
    ASSERT_EQ(bytes.substr(0, 6), std::string("VHAB\x01\x00", 6));
    std::string why;
    const auto read = engine::ReadBundle(bytes, &why);
    ASSERT_TRUE(read) << why;
    ASSERT_EQ(read->assets.size(), 4u);
    EXPECT_EQ(read->assets[0].name, "smokelight");
    EXPECT_EQ(read->assets[0].material.color, glm::vec4(1.0f, 0.9f, 0.7f, 0.5f));
    EXPECT_TRUE(read->assets[0].material.transparent);
    EXPECT_EQ(read->assets[1].bytes, Sample().assets[1].bytes);
    EXPECT_EQ(read->assets[3].mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(read->assets[3].mesh.vertices[0].color, 0xff0000ffu);
    // Writing the result again must give the same bytes, which also covers fields not compared
    // above, such as the sound's data and the normals.
    EXPECT_EQ(engine::WriteBundle(*read), bytes);
    EXPECT_TRUE(engine::ReadBundle(engine::WriteBundle({}).value())) << "an empty bundle is a bundle";
}

TEST(BundleFormat, RefusesAnythingButAWholeBundleOfAKnownVersion) {
    const std::string good = Written();
    // Changes one byte and seals the bundle again, so the refusal must come from the check on that
    // field and not from the checksum.
    auto edited = [&](std::size_t at, char value) {
        std::string bytes = good;
        bytes[at] = value;
        return Resealed(bytes);
    };
    // Offsets: header 8; the material entry's kind at 8, name length at 9, payload length at 20, colour at 24.
    const std::pair<const char*, std::string> cases[] = {
        {"wrong magic", edited(0, 'X')},
        {"newer version", edited(4, 2)},
        {"version 0", edited(4, 0)},
        {"more assets than it holds", edited(6, 9)},
        {"unknown kind", edited(8, 9)},
        {"empty name", edited(9, 0)},
        {"material of the wrong size", edited(20, 16)},
        {"colour above 1", edited(27, 0x7f)},
        {"unknown material flag", edited(40, 2)},
        {"bytes after the last asset", Resealed(good.substr(0, good.size() - 4) + "x" + good.substr(good.size() - 4))},
        {"no checksum", good.substr(0, good.size() - 4)},
        {"empty", ""},
    };
    for (const auto& [label, bytes] : cases) {
        std::string why;
        EXPECT_FALSE(engine::ReadBundle(bytes, &why)) << label;
        EXPECT_FALSE(why.empty()) << label;
    }
    // A mesh index past its vertices, and a count of vertices the payload can't hold.
    engine::BundleContents badIndex = Sample();
    // The sample has three vertices, so 2 is the last valid index and 3 the first one past the
    // end.
    badIndex.assets[3].mesh.indices = {0, 1, 3};
    EXPECT_FALSE(engine::ReadBundle(engine::WriteBundle(badIndex).value()));
    // Counts back from the end: 4 bytes of checksum, then a payload of 4 + 3 x 28 + 4 + 3 x 4 =
    // 104 bytes. It starts with the vertex count, and 99 vertices would need 2772 bytes.
    const std::size_t meshPayload = good.size() - 4 - (4 + 3 * 28 + 4 + 3 * 4);
    EXPECT_FALSE(engine::ReadBundle(edited(meshPayload, 99)));
}

TEST(BundleFormat, EveryCutAndEveryDamagedByteIsRefused) {
    const std::string good = Written();
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(engine::ReadBundle(good.substr(0, length))) << "cut to " << length;
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string damaged = good;
        // Flips a single bit, in the checksum's own bytes as well as in the content.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        EXPECT_FALSE(engine::ReadBundle(damaged)) << "byte " << at;
    }
}

TEST(AssetBundle, FindsMaterialsByNameAndLetsGoWhenUnloaded) {
    auto bundle = engine::AssetBundle::FromContents("kingdomsmoke", Sample());
    const auto material = bundle->FindMaterial("smokelight");
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->transparent);
    // The name exists, but under another kind, so the lookup goes by kind as well as by name.
    EXPECT_FALSE(bundle->FindMaterial("banner")) << "a picture is no material";
    ASSERT_NE(bundle->Find("pennant"), nullptr);
    EXPECT_EQ(bundle->Find("pennant")->mesh->TriangleCount(), 1u);
    bundle->Unload(true);
    EXPECT_FALSE(bundle->Loaded());
    EXPECT_TRUE(bundle->ObjectsUnloaded());
    EXPECT_FALSE(bundle->FindMaterial("smokelight"));
    // The material is held by shared ownership: unloading ends the bundle's hold on it, not the
    // test's.
    EXPECT_EQ(material->color.a, 0.5f) << "a renderer that holds the material keeps it";
}

}  // namespace
