// The skin atlas: every recipe present, with borders a nine-slice can use, and edges that filter cleanly.
#include <gtest/gtest.h>

#include <cmath>

#include "art/fake_texture_store.h"
#include "art/skins/skin_canvas.h"
#include "art/skins/skins.h"
#include "art/skins/ui_palette.h"

namespace {

using art::Skin;

const art::SkinAtlas& Atlas() {
    static const art::SkinAtlas atlas = art::SkinAtlas::Paint();
    return atlas;
}

// A pixel of a skin's picture, in the picture's own coordinates.
const std::uint8_t* PixelOf(Skin skin, int x, int y) {
    const art::SkinSprite& sprite = Atlas().sprites[static_cast<std::size_t>(skin)];
    const int x0 = static_cast<int>(std::lround(sprite.sprite.uv.x * Atlas().image.width));
    const int y0 = static_cast<int>(std::lround(sprite.sprite.uv.y * Atlas().image.height));
    return Atlas().image.Pixel(x0 + x, y0 + y);
}

TEST(Skins, EverySkinHasAPictureAndSaneBorders) {
    std::vector<glm::vec4> placed;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Skin::Count); ++i) {
        const auto skin = static_cast<Skin>(i);
        const art::SkinSprite& s = Atlas().sprites[i];
        SCOPED_TRACE(std::string(art::SkinName(skin)));
        ASSERT_GT(s.sprite.size.x, 0.0f);
        const glm::vec4 b = s.sprite.border;
        EXPECT_LE(b.x + b.z, s.sprite.size.x);  // left and right leave a middle to stretch (or none)
        EXPECT_LE(b.y + b.w, s.sprite.size.y);
        EXPECT_NEAR(s.sprite.size.x, s.naturalSize.x + s.outset.x + s.outset.z, 1.0f);
        EXPECT_NEAR(s.sprite.size.y, s.naturalSize.y + s.outset.y + s.outset.w, 1.0f);
        if (!s.fixedSize && b != glm::vec4(0.0f)) {
            EXPECT_GE(b.x, s.outset.x);  // the shadow and rim lie inside the corners, never in the stretch
            EXPECT_GE(b.w, s.outset.w);
        }
        // Opaque in the middle of the widget's own rectangle; a picture's frame is open there.
        const int cx = static_cast<int>(s.outset.x + s.naturalSize.x / 2);
        const int cy = static_cast<int>(s.outset.w + s.naturalSize.y / 2);
        if (skin == Skin::PictureFrame) {
            EXPECT_EQ(PixelOf(skin, cx, cy)[3], 0);
        } else if (skin != Skin::Divider) {
            EXPECT_GT(PixelOf(skin, cx, cy)[3], skin == Skin::Plate ? 200 : 250);
        }
        // Pictures never overlap in the atlas.
        const glm::vec4 rect = s.sprite.uv;
        for (const glm::vec4& other : placed) {
            const bool apart = rect.z <= other.x || other.z <= rect.x || rect.w <= other.y || other.w <= rect.y;
            EXPECT_TRUE(apart);
        }
        placed.push_back(rect);
    }
}

TEST(Skins, RecipesPaintLookMdsColours) {
    struct Case {
        Skin skin;
        float atY;  // 0..1 down the body
        art::Colour expected;
    } cases[] = {
        {Skin::PanelInk, 0.5f, art::Mix(art::palette::kInkTop, art::palette::kInkBottom, 0.5f)},
        {Skin::PanelParchment, 0.5f, art::Mix(art::palette::kParchmentTop, art::palette::kParchmentBottom, 0.5f)},
        {Skin::ButtonGo, 0.5f, art::Mix(art::palette::kGo.faceTop, art::palette::kGo.faceBottom, 0.5f)},
        {Skin::ButtonGo, 0.97f, art::palette::kGo.lip},
        {Skin::ButtonDisabled, 0.97f,
         art::Mix(art::palette::kDisabled.faceTop, art::palette::kDisabled.faceBottom, 0.97f)},  // no lip
        {Skin::RowUnmet, 0.5f, art::Mix(art::palette::kUnmetTop, art::palette::kUnmetBottom, 0.5f)},
        {Skin::Well, 0.8f, art::palette::kWell},
    };
    for (const Case& c : cases) {
        const art::SkinSprite& s = Atlas().sprites[static_cast<std::size_t>(c.skin)];
        SCOPED_TRACE(std::string(art::SkinName(c.skin)) + " at " + std::to_string(c.atY));
        const std::uint8_t* pixel = PixelOf(c.skin, static_cast<int>(s.outset.x + s.naturalSize.x / 2),
                                            static_cast<int>(s.outset.w + s.naturalSize.y * c.atY));
        EXPECT_NEAR(pixel[0], c.expected.r * 255, 6);
        EXPECT_NEAR(pixel[1], c.expected.g * 255, 6);
        EXPECT_NEAR(pixel[2], c.expected.b * 255, 6);
    }
    // Pressed buttons keep a thinner lip: the bottom band shows face where the resting one shows lip.
    const art::SkinSprite& pressed = Atlas().sprites[static_cast<std::size_t>(Skin::ButtonGoPressed)];
    const std::uint8_t* band = PixelOf(Skin::ButtonGoPressed, static_cast<int>(pressed.outset.x + 36),
                                       static_cast<int>(pressed.outset.w + 136 - 8));
    EXPECT_GT(band[1], art::palette::kGo.lip.g * 255 + 10);
}

TEST(Skins, TransparentEdgesCarryTheirNeighboursColour) {
    // A row has no shadow round its sides: the clear pixels beside its rim must be rim-coloured, not black,
    // or linear filtering draws a dark fringe.
    const art::SkinSprite& row = Atlas().sprites[static_cast<std::size_t>(Skin::Row)];
    const std::uint8_t* beside = PixelOf(Skin::Row, 0, static_cast<int>(row.outset.w + 100));
    EXPECT_LT(beside[3], 10);
    EXPECT_NEAR(beside[0], 0xC9, 12);
    EXPECT_NEAR(beside[1], 0xB0, 12);

    // Half-covered pixels of a light shape over nothing keep the shape's colour (no premultiplied darkening).
    art::SkinCanvas canvas(8, 8);
    canvas.Fill(art::RoundedBox::Of({0.0f, 0.0f}, {4.5f, 8.0f}, 0.0f),
                art::VerticalPaint::Solid(art::Colour::Hex(0xFFFAEA)));
    const platform::Image image = canvas.Export();
    EXPECT_NEAR(image.Pixel(4, 4)[3], 128, 2);
    EXPECT_EQ(image.Pixel(4, 4)[0], 0xFF);
    EXPECT_EQ(image.Pixel(4, 4)[2], 0xEA);
}

TEST(Skins, BuildUploadsOneTextureAndEverySpriteUsesIt) {
    testing_art::FakeTextureStore store;
    art::Skins skins;
    EXPECT_FALSE(skins.Get(Skin::PanelInk).sprite);  // before building: no texture, no crash
    ASSERT_TRUE(skins.Build(store));
    EXPECT_EQ(store.textures.size(), 1u);
    for (std::size_t i = 0; i < static_cast<std::size_t>(Skin::Count); ++i) {
        EXPECT_EQ(skins.Get(static_cast<Skin>(i)).sprite.texture, skins.Get(Skin::PanelInk).sprite.texture);
    }
    EXPECT_FALSE(skins.Get(Skin::Count).sprite);  // out of range: logged, empty
}

}  // namespace
