// Icons by name at run time, and the style they are painted in.
#include <gtest/gtest.h>

#include <filesystem>

#include "art/fake_texture_store.h"
#include "art/icons/icon_painter.h"
#include "art/icons/icons.h"
#include "art/icons/svg_icon.h"
#include "engine/base/asset_paths.h"
#include "engine/base/log.h"

namespace {

class IconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines of every level are kept, so a test that expects silence also fails on a mere
        // warning. The sink holds this fixture's address, which is why TearDown has to remove it.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink(nullptr); }

    testing_art::FakeTextureStore store;
    std::vector<std::string> logged;
};

TEST_F(IconsTest, TheBuiltAtlasHandsOutEveryCatalogueIcon) {
    art::Icons icons;
    ASSERT_TRUE(icons.Load(store)) << (logged.empty() ? "" : logged.back());
    const engine::Sprite gold = icons.Get(icons::Gold);
    const engine::Sprite white = icons.Get(icons::Gold, art::IconLook::White);
    ASSERT_TRUE(gold);
    EXPECT_EQ(store.Of(gold.texture).filter, engine::TextureFilter::LinearMipmapped);
    // The two looks of one icon must come from different places in the atlas.
    EXPECT_NE(gold.uv, white.uv);
    // Every cell lies inside the atlas and holds a painted shape.
    const auto& texture = store.Of(gold.texture);
    for (const art::IconEntry& entry : art::IconCatalogue()) {
        const engine::Sprite sprite = icons.Get(entry.name);
        // The uv holds the near corner in x and y and the far corner in z and w, as fractions of
        // the atlas. These are ASSERTs because the loop below reads pixels at those places.
        ASSERT_LE(sprite.uv.z, 1.0f) << entry.name;
        ASSERT_LE(sprite.uv.w, 1.0f) << entry.name;
        const int x0 = static_cast<int>(sprite.uv.x * texture.width);
        const int y0 = static_cast<int>(sprite.uv.y * texture.height);
        int opaque = 0;
        for (int y = y0; y < y0 + art::IconAtlasLayout::kCell; ++y) {
            for (int x = x0; x < x0 + art::IconAtlasLayout::kCell; ++x) {
                // Alpha is the last of a pixel's four bytes: in an atlas 10 wide, pixel (2, 1) has
                // it at (10 + 2) * 4 + 3 = 51. Only pixels more than about half opaque count.
                opaque += texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4 + 3] > 128;
            }
        }
        EXPECT_GT(opaque, 1000) << entry.name << " looks empty";
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(IconsTest, AnUnknownNameIsLoggedOnceAndShowsTheStandIn) {
    art::Icons icons;
    ASSERT_TRUE(icons.Load(store));
    const engine::Sprite missing = icons.Get("no-such-icon");
    EXPECT_EQ(missing.uv, icons.Get(art::kMissingIcon).uv);
    // Asking again in the other look must add no second line: the log is once per name, not per
    // name and look.
    icons.Get("no-such-icon", art::IconLook::White);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no-such-icon"), std::string::npos);
}

TEST_F(IconsTest, WithoutAnAtlasEveryNameStillGetsAVisibleSprite) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "varnholt_no_icons";
    // The folder exists but holds no atlas, so Load fails on the missing contents, not on a
    // missing folder.
    std::filesystem::create_directories(empty);
    art::Icons icons;
    EXPECT_FALSE(icons.Load(store, empty));
    EXPECT_FALSE(logged.empty());
    // Although Load returned false, it was given the store, and that is enough for a sprite with a
    // texture.
    EXPECT_TRUE(icons.Get(icons::Gold));
    EXPECT_TRUE(icons.Get("no-such-icon"));
    EXPECT_FALSE(art::Icons{}.Get(icons::Gold));  // never loaded: no texture, but no crash either
}

TEST(IconPainter, GradientInsideOutlineAndNoFringeOutside) {
    auto shapes = art::ParseIconBody(R"(<path d="M40 40H472V470H40Z"/>)").value();
    const art::CoverageMask mask = art::RasteriseIcon(shapes, 64, 6.0f);
    const art::IconStyle style{
        {art::Colour::Hex(0xFF0000), art::Colour::Hex(0x0000FF)}, art::Colour::Hex(0x1A1420), 3.0f};
    const platform::Image image = art::PaintIcon(mask, style, 6.0f);
    // Column 32 is the middle of the 64 pixel image, away from the corners, so these samples meet
    // only the top and bottom edges.
    const std::uint8_t* top = image.Pixel(32, 12);
    const std::uint8_t* bottom = image.Pixel(32, 52);
    EXPECT_GT(top[0], 200);  // red at the top of the gradient, blue at the bottom
    EXPECT_GT(bottom[2], 200);
    const std::uint8_t* rim = image.Pixel(32, 9);  // just outside the shape: the outline, opaque
    EXPECT_EQ(rim[3], 255);
    EXPECT_LT(rim[0], 40);
    const std::uint8_t* clear = image.Pixel(1, 1);  // transparent, but in the outline's colour
    EXPECT_EQ(clear[3], 0);
    // Red and blue of the outline 0x1A1420. Filtering blends neighbouring pixels, so a clear pixel
    // of another colour would tint the icon's rim.
    EXPECT_EQ(clear[0], 0x1A);
    EXPECT_EQ(clear[2], 0x20);
}

}  // namespace
