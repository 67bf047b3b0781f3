// Draws look.md's shop and upgrade screens straight from the skins, icons and type, at two phone sizes, and
// writes them beside the build's assets (pictures/) for people to compare with the look. The pieces are the
// ones the screen kit stands on; the test checks that the colours arrive on screen as the recipes paint them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "art/icons/icons.h"
#include "art/skins/nine_slice.h"
#include "art/skins/skins.h"
#include "engine/base/asset_paths.h"
#include "engine/render/gpu_texture_store.h"
#include "engine/render/ui_pass.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "platform/gpu/gpu.h"
#include "platform/image/image_codec.h"
#include "platform/window/window.h"
#include "ui/kit/theme.h"

namespace {

using art::Skin;
namespace theme = kit::theme;
namespace palette = art::palette;

// Draws in reference-canvas units onto a drawable `scale` times that size.
class Sketch {
public:
    Sketch(engine::TextureStore& store, float scale) : scale_(scale), glyphs_(store, fonts_) {}

    // Rects here are x, y, width and height in canvas units. Inside this class the name Skin means
    // this method, so the enum has to be written art::Skin. The scale is also handed on by itself,
    // apart from the scaled rect.
    void Skin(art::Skin skin, glm::vec4 rect, art::Colour tint = art::Colour::Hex(0xFFFFFF)) {
        art::AppendSkin(list, art::Skins::Shared().Get(skin), Scaled(rect), tint.Packed(), scale_);
    }
    void Icon(std::string_view name, glm::vec2 centre, float size, art::IconLook look = art::IconLook::Painted) {
        const engine::Sprite sprite = art::Icons::Shared().Get(name, look);
        // The cell holds a margin round the 512 box; size is the box's.
        const float cell =
            size * art::IconAtlasLayout::kCell / (art::IconAtlasLayout::kCell - 2 * art::IconAtlasLayout::kMargin);
        // The quad is larger than the asked size by the cell's margin but keeps the same centre,
        // so the picture's box comes out `size` wide around `centre`.
        art::AppendSprite(list, sprite, Scaled({centre.x - cell / 2, centre.y - cell / 2, cell, cell}), 0xFFFFFFFF);
    }
    void Text(std::string_view text, const theme::TextStyle& style, glm::vec4 rect,
              engine::HorizontalAlign align = engine::HorizontalAlign::Left, art::Colour shadow = {0, 0, 0, 0},
              float shadowDrop = 3.0f) {
        // The default shadow has zero alpha and is skipped. A visible one is laid down first,
        // moved down by shadowDrop canvas units, so that the text itself covers it.
        if (shadow.a > 0.0f) {
            TextOnce(text, style, rect + glm::vec4(0, shadowDrop, 0, 0), align, shadow);
        }
        TextOnce(text, style, rect, align, style.colour);
    }

    engine::UiDrawList list;

private:
    // Position and size scale alike: on a 720-wide picture the factor is 2/3, and {0, 156, 1080,
    // 8} becomes {0, 104, 720, 5.33}.
    glm::vec4 Scaled(glm::vec4 rect) const { return rect * scale_; }
    // Lays the text out at its final pixel size and appends one textured quad per visible glyph to
    // the same list that Skin and Icon write to, so calls paint in the order they are made.
    void TextOnce(std::string_view text, const theme::TextStyle& style, glm::vec4 rect, engine::HorizontalAlign align,
                  art::Colour colour) {
        engine::TextSettings settings;
        settings.typeface = style.typeface;
        settings.size = style.size * scale_;
        settings.color = colour.Packed();
        settings.horizontal = align;
        settings.vertical = engine::VerticalAlign::Middle;
        // A string wider than its box runs on past the edge, so the boxes in the pages below place
        // and align text but don't clip it.
        settings.overflow = engine::TextOverflow::Overflow;
        settings.wordSpacing = theme::text::kWordSpace * scale_;
        const glm::vec4 box = Scaled(rect);
        // The layout knows only the box's width and height; the box's corner is added to each
        // glyph further down.
        layout_.Build(fonts_, text, settings, {box.z, box.w});
        for (const engine::LaidGlyph& glyph : layout_.Glyphs()) {
            const engine::AtlasGlyph& g = glyphs_.Get(glyph.face, glyph.glyph, glyph.size);
            // A glyph with no texture adds no quad. The ones after it keep their places, since
            // their x comes from the layout.
            if (!g.texture) continue;
            // Taken before this glyph's indices are added, so a run opened here starts exactly at
            // them.
            const auto at = static_cast<std::uint32_t>(list.indices.size());
            // Neighbouring glyphs on one texture share a run. A new run opens when the texture
            // changes or when the last one was not glyph-shaded, as after a skin or icon; only the
            // last run can grow, because a run is one unbroken stretch of indices.
            if (list.runs.empty() || list.runs.back().texture != g.texture ||
                list.runs.back().shading != engine::UiShading::Glyph) {
                list.runs.push_back({g.texture, engine::UiShading::Glyph, {0, 0, 0, 0}, at, 0});
            }
            const glm::vec2 p0(box.x + glyph.x + g.offset.x, box.y + glyph.baseline + g.offset.y);
            const glm::vec2 p1 = p0 + g.size;
            const auto first = static_cast<std::uint32_t>(list.vertices.size());
            // Corners go top left, top right, bottom right, bottom left, with uv.xy at the first
            // and uv.zw at the third. The index pattern cuts the quad along the diagonal between
            // those two; a second glyph, starting at vertex 4, gets 4, 5, 6 and 4, 6, 7.
            list.vertices.push_back({p0, {g.uv.x, g.uv.y}, glyph.color});
            list.vertices.push_back({{p1.x, p0.y}, {g.uv.z, g.uv.y}, glyph.color});
            list.vertices.push_back({p1, {g.uv.z, g.uv.w}, glyph.color});
            list.vertices.push_back({{p0.x, p1.y}, {g.uv.x, g.uv.w}, glyph.color});
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
            // Counted from the run's start, so the same line serves a new run and a grown one:
            // three glyphs from index 0 give 18.
            list.runs.back().indexCount = static_cast<std::uint32_t>(list.indices.size()) - list.runs.back().firstIndex;
        }
    }

    float scale_;
    // Must stay declared before glyphs_, whose constructor takes it: members are built in the
    // order they are declared.
    engine::FontSet fonts_;
    engine::GlyphAtlas glyphs_;
    engine::TextLayout layout_;
};

using engine::HorizontalAlign;

// The bar is 160 high. The brass line spans 156 to 164 across its lower edge, and the stud's
// centre is (540, 160), the middle of the canvas. The title's box, 200 to 880, is centred on the
// same 540.
void TitleBar(Sketch& s, std::string_view title, bool gold) {
    s.Skin(Skin::InkFill, {0, 0, 1080, 160});
    s.Skin(Skin::BrassLine, {0, 156, 1080, 8});
    s.Skin(Skin::BrassStud, {527, 147, 26, 26});
    s.Skin(Skin::RoundPlain, {36, 34, 92, 92});
    s.Icon(icons::Back, {82, 80}, 62, art::IconLook::White);
    s.Text(title, theme::text::kScreenTitle, {200, 0, 680, 160}, HorizontalAlign::Center, {0, 0, 0, 0.6f});
    if (gold) {
        s.Skin(Skin::Well, {826, 44, 236, 72});
        s.Icon(icons::Gold, {870, 80}, 62);
        s.Text("2,450", {engine::Typeface::Strong, 46, palette::kTextOwn}, {900, 44, 140, 72}, HorizontalAlign::Right);
    }
}

void PriceButton(Sketch& s, glm::vec4 rect, std::string_view price) {
    s.Skin(Skin::ButtonGold, rect);
    // The coin sits 40 left of the middle to leave room for the price, and is raised by the lip's
    // lift. The price's box is shorter by twice that lift, which raises its middle by the same
    // amount, so the coin and the figures stay level.
    const glm::vec2 centre(rect.x + rect.z / 2 - 40, rect.y + rect.w / 2 - theme::kButtonLipLift);
    s.Skin(Skin::CoinDisc, {centre.x - 30, centre.y - 30, 60, 60});
    s.Icon(icons::Gold, centre, 46);
    s.Text(price, {engine::Typeface::Strong, 46, palette::kTextOnGold},
           {centre.x + 38, rect.y, rect.z / 2, rect.w - 2 * theme::kButtonLipLift});
}

// Paints from back to front, since later pieces cover earlier ones: the page, the bar, the tabs
// and rows, then the popup over the lot.
void Shop(Sketch& s) {
    s.Skin(Skin::ParchmentFill, {0, 322, 1080, 1598});
    s.Skin(Skin::Well, {-20, 150, 1120, 176});
    TitleBar(s, "Shop", true);
    const char* tabs[] = {"All", "Speed-ups", "Resources", "War"};
    for (int i = 0; i < 4; ++i) {
        // Tabs are 255 wide with 8 between them, at 18, 281, 544 and 807. The last ends at 1062,
        // leaving the same 18 at the right edge.
        const float x = 18.0f + i * 263.0f;
        const bool active = i == 0;
        // The active tab starts 10 higher but is 10 taller, so both kinds end at 322, where the
        // parchment begins.
        s.Skin(active ? Skin::TabActive : Skin::TabInk, {x, active ? 188.0f : 198.0f, 255, active ? 134.0f : 124.0f});
        s.Text(tabs[i], {engine::Typeface::Strong, 42, active ? palette::kTextOnParchment : palette::kTextOnInkMuted},
               {x, active ? 188.0f : 198.0f, 255, 124}, HorizontalAlign::Center);
    }
    struct Item {
        const char* icon;
        Skin tile;
        const char* name;
        const char* line;
        const char* owned;
        const char* price;
    } items[] = {
        {"fast-forward-button", Skin::TileBlue, "Speed-up, 1 hour", "Shortens any timer by 1 hour.", "12", "120"},
        {"grain", Skin::TileGreen, "Food, 50K", "Adds 50K food to your stores.", "3", "80"},
        {"log", Skin::TileGreen, "Wood, 50K", "Adds 50K wood to your stores.", "0", "80"},
        {"checked-shield", Skin::TilePurple, "Shield, 8 hours", "Protects your city from attack.", "1", "500"},
        {"stone-block", Skin::TileGreen, "Stone, 50K", "Adds 50K stone to your stores.", "2", "100"},
        {"ore", Skin::TileBlue, "Ore, 50K", "Adds 50K ore to your stores.", "5", "140"},
        {"metal-bar", Skin::TilePurple, "Silver, 20K", "Adds 20K silver to your stores.", "0", "200"},
    };
    // Rows are 202 high and 222 apart. The seventh starts at 352 + 6 * 222 = 1684 and ends at
    // 1886, still within the 1920 canvas.
    float y = 352;
    for (const Item& item : items) {
        s.Skin(Skin::Row, {28, y, 1024, 202});
        s.Skin(item.tile, {54, y + 26, 150, 150});
        s.Icon(item.icon, {129, y + 101}, 114);
        s.Text(item.name, theme::text::kName, {232, y + 22, 560, 56});
        s.Text(item.line, theme::text::kMuted, {232, y + 80, 560, 44});
        s.Text(std::string("Owned: ") + item.owned, theme::text::kBody, {232, y + 126, 560, 44});
        PriceButton(s, {806, y + 35, 220, 132}, item.price);
        y += 222;
    }
    // The purchase popup over its backdrop.
    s.Skin(Skin::InkFill, {0, 0, 1080, 1920}, palette::kBackdrop);
    // Drawn after the backdrop, so the panel keeps its full colours while the page and its title
    // bar behind are tinted.
    s.Skin(Skin::PanelParchment, {90, 690, 900, 680});
    s.Skin(Skin::PopupHeader, {90, 690, 900, 124});
    s.Skin(Skin::BrassStud, {527, 799, 26, 26});
    s.Text("Confirm purchase", theme::text::kPopupTitle, {90, 690, 900, 119}, HorizontalAlign::Center, {0, 0, 0, 0.6f});
    s.Skin(Skin::Row, {130, 858, 820, 232});
    s.Skin(Skin::TilePurple, {162, 888, 172, 172});
    s.Icon("checked-shield", {248, 974}, 130);
    s.Text("Shield, 8 hours", {engine::Typeface::Strong, 50, palette::kTextOnParchment}, {368, 900, 560, 60});
    s.Text("Protects your city from attack.", theme::text::kMuted, {368, 960, 560, 50});
    s.Text("Owned: 1", theme::text::kBody, {368, 1010, 560, 50});
    s.Text("Buy this item for 500 gold?", {engine::Typeface::Body, 44, palette::kTextOnParchment}, {90, 1106, 900, 72},
           HorizontalAlign::Center);
    s.Skin(Skin::ButtonPlain, {130, 1196, 394, 136});
    // The label's box loses twice the lip's lift, which centres the text on the button's raised
    // face. The last argument is the drop shadow, here in the button's outline colour.
    s.Text("Cancel", theme::text::kButton, {130, 1196, 394, 136 - 2 * theme::kButtonLipLift}, HorizontalAlign::Center,
           palette::kPlain.outline);
    PriceButton(s, {556, 1196, 394, 136}, "500");
}

void Upgrade(Sketch& s) {
    s.Skin(Skin::InkFill, {0, 160, 1080, 620}, art::Colour::Hex(0x9CCBEA));
    // The parchment runs to 1720, 8 past the top of the footer drawn later, so no gap can show
    // between them.
    s.Skin(Skin::ParchmentFill, {0, 780, 1080, 940});
    s.Skin(Skin::BrassLine, {0, 776, 1080, 8});
    s.Skin(Skin::BrassStud, {527, 767, 26, 26});
    TitleBar(s, "Stronghold", false);
    s.Skin(Skin::PanelInk, {626, 470, 414, 268});
    s.Text("Level 12 > 13", {engine::Typeface::Display, 44, palette::kTextOnInk}, {626, 490, 414, 60},
           HorizontalAlign::Center, {0, 0, 0, 0.6f});
    s.Skin(Skin::Divider, {660, 560, 346, 3});
    s.Text("The seat of your rule,", {engine::Typeface::Body, 36, palette::kTextOnInk}, {626, 580, 414, 44},
           HorizontalAlign::Center);
    s.Text("home of your court.", {engine::Typeface::Body, 36, palette::kTextOnInk}, {626, 624, 414, 44},
           HorizontalAlign::Center);
    // `width` is the room kept for the heading's text, given by hand and not measured. The rule
    // fills what remains up to 1040, the rows' right edge: for 330 it starts at 392 and is 648
    // long.
    auto heading = [&](float y, std::string_view text, float width) {
        s.Text(text, theme::text::kSection, {40, y, 600, 56});
        s.Skin(Skin::Divider, {62 + width, y + 28, 1000 - width - 22, 3});
    };
    // With an empty `right` the row ends in a check or a cross according to `met`; otherwise it
    // ends in that text, and `met` only picks the row's skin.
    auto row = [&](float y, std::string_view icon, std::string_view text, bool met, std::string_view right) {
        s.Skin(met ? Skin::Row : Skin::RowUnmet, {40, y, 1000, 92});
        s.Skin(Skin::TileInkPlain, {49, y + 8, 84, 76});
        s.Icon(icon, {91, y + 46}, 60);
        s.Text(text, theme::text::kRow, {155, y, 600, 92});
        if (right.empty()) {
            s.Icon(met ? icons::Check : icons::Cross, {990, y + 46}, met ? 50.0f : 44.0f);
        } else {
            s.Text(right, {engine::Typeface::Strong, 42, palette::kTextGain}, {700, y, 314, 92},
                   HorizontalAlign::Right);
        }
    };
    heading(812, "Requirements", 330);
    // Rows are 92 high and 106 apart, which leaves 14 between them.
    row(880, icons::Food, "Food: 12.4K / 8K", true, "");
    row(986, icons::Wood, "Wood: 1.23M / 14K", true, "");
    row(1092, icons::Stone, "Stone: 5.2K / 9.5K", false, "");
    row(1198, icons::Ore, "Ore: 86.5K / 4K", true, "");
    heading(1318, "Rewards", 200);
    row(1386, icons::Power, "Power", true, "+3,200");
    row(1492, icons::MarchSize, "March size", true, "+1,500");
    s.Icon(icons::Time, {420, 1648}, 54);
    s.Text("Time: 06:40:00", {engine::Typeface::Strong, 44, palette::kTextOnParchment}, {456, 1606, 400, 84});
    s.Skin(Skin::InkFill, {0, 1712, 1080, 208});
    s.Skin(Skin::BrassLine, {0, 1708, 1080, 8});
    s.Skin(Skin::ButtonGold, {40, 1746, 484, 144});
    s.Text("Instant", {engine::Typeface::Display, 46, palette::kTextOnGold}, {40, 1756, 484, 60},
           HorizontalAlign::Center);
    s.Skin(Skin::CoinDisc, {222, 1818, 50, 50});
    s.Icon(icons::Gold, {247, 1843}, 38);
    s.Text("640", {engine::Typeface::Strong, 40, palette::kTextOnGold}, {284, 1818, 120, 50});
    s.Skin(Skin::ButtonGo, {556, 1746, 484, 144});
    s.Text("Upgrade", theme::text::kFooterButton, {556, 1746, 484, 144 - 2 * theme::kButtonLipLift},
           HorizontalAlign::Center, palette::kGo.outline);
    // The controls' other looks, along the picture's foot of the sky.
    s.Skin(Skin::ButtonStop, {40, 200, 244, 136});
    s.Text("Stop", theme::text::kButton, {40, 200, 244, 128}, HorizontalAlign::Center, palette::kStop.outline);
    s.Skin(Skin::ButtonDisabled, {40, 360, 244, 136});
    s.Text("Locked", theme::text::kButton, {40, 360, 244, 128}, HorizontalAlign::Center, palette::kDisabled.outline);
    // The label sits at 364, 4 lower than on the button beside it, to follow the pressed face
    // down.
    s.Skin(Skin::ButtonGoPressed, {320, 360, 244, 136});
    s.Text("Pressed", theme::text::kButton, {320, 364, 244, 128}, HorizontalAlign::Center, palette::kGo.outline);
    s.Skin(Skin::Well, {320, 220, 362, 48});
    // The fill is inset by 4 in the well, so a full bar would be 354 wide; 222 shows it about 63
    // percent done.
    s.Skin(Skin::ProgressFill, {324, 224, 222, 40});
    s.Text("01:24:07", theme::text::kBadge, {320, 220, 362, 48}, HorizontalAlign::Center, {0, 0, 0, 0.6f}, 2);
    for (int i = 0; i < 3; ++i) {
        const art::Skin round[] = {Skin::RoundPlain, Skin::RoundGo, Skin::RoundStop};
        const std::string_view icon[] = {icons::SpeedUp, icons::Help, icons::Cross};
        // Discs are 92 wide and 132 apart, and the icon's centre is 46 in from the disc's corner.
        s.Skin(round[i], {720.0f + i * 132.0f, 200, 92, 92});
        s.Icon(icon[i], {766.0f + i * 132.0f, 246}, i == 2 ? 46.0f : 62.0f, art::IconLook::White);
    }
    s.Skin(Skin::BadgeLevel, {600, 440, 42, 42});
    // The figure's box is 2 higher than the badge it is centred on.
    s.Text("12", theme::text::kBadge, {600, 438, 42, 42}, HorizontalAlign::Center);
    s.Skin(Skin::BadgeCount, {580, 300, 54, 54});
    s.Text("3", theme::text::kBadge, {580, 298, 54, 54}, HorizontalAlign::Center);
}

// The build's assets folder. The search from the program's folder would first meet build/<preset>/tools/assets
// (the asset tool's own build folder), which holds no pictures, so look for the one with icons in it.
std::filesystem::path BuiltAssets() {
    std::error_code error;
    // With the error_code form a link that can't be read gives an empty path and no exception, so
    // the loop is skipped and the engine's own root is used.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // The file system's root is its own parent, which ends the climb.
    for (; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets" / "icons", error)) return folder / "assets";
    }
    return engine::AssetPaths::Root();
}

class KitLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    // Runs once before the suite's first test, so the root is in place before the icons load and
    // before the pictures folder is worked out from it.
    static void SetUpTestSuite() { engine::AssetPaths::SetRoot(BuiltAssets()); }
};

TEST_P(KitLook, ShopAndUpgradeDrawInTheRecipesColours) {
    // The final 0 keeps a driver already chosen in the environment. It has to come before the
    // window opens, when SDL picks its driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const glm::ivec2 size = GetParam();
    // Declared outside the try block so they outlive it, and window first: locals are destroyed in
    // reverse, so the store goes before the GPU and the GPU before its window.
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Gpu> gpu;
    try {
        platform::WindowSettings settings;
        settings.size = size;
        settings.hidden = true;
        settings.vsync = false;
        window = platform::Window::Open(settings);
        gpu = platform::CreateGlesGpu();
    } catch (const std::exception& error) {
        // A machine that can't open the window or the GPU skips the test and does not fail it.
        GTEST_SKIP() << "no OpenGL ES 3.0 here, so nothing is drawn: " << error.what();
    }
    engine::GpuTextureStore store(*gpu);
    // Each size has its own GPU and store, so the shared icons and skins are loaded again for this
    // one.
    ASSERT_TRUE(art::Icons::Shared().Load(store));
    ASSERT_TRUE(art::Skins::Shared().Build(store));
    // Taken from the width alone, which is enough because both sizes keep the 1080 by 1920 shape:
    // 720 and 1280 both give 2/3.
    const float scale = static_cast<float>(size.x) / theme::kCanvas.x;
    const std::filesystem::path pictures = engine::AssetPaths::Root().parent_path() / "pictures";
    std::filesystem::create_directories(pictures);

    for (auto [name, draw] : {std::pair{"shop", &Shop}, std::pair{"upgrade", &Upgrade}}) {
        // A new sketch for each page starts with an empty draw list, so nothing of the shop is
        // left under the upgrade screen.
        Sketch sketch(store, scale);
        draw(sketch);
        engine::UiPass pass;
        gpu->BeginFrame(size);
        pass.Draw(*gpu, sketch.list);
        gpu->EndFrame();
        platform::Image shot;
        glm::ivec2 shotSize{0};
        gpu->ReadPixels(shot.rgba, shotSize);
        shot.width = shotSize.x;
        shot.height = shotSize.y;
        ASSERT_EQ(shot.width, size.x);
        const std::filesystem::path file = pictures / ("kit_" + std::string(name) + "_" + std::to_string(size.x) + "x" +
                                                       std::to_string(size.y) + ".png");
        ASSERT_TRUE(platform::WritePngFile(shot, file));
        // The title bar's ink and, on the upgrade page, a met row's cream arrive as painted.
        const std::uint8_t* ink = shot.Pixel(size.x / 2, static_cast<int>(20 * scale));
        // `name` is a char pointer, so it is compared through std::string, by its text and not its
        // address. The shop's backdrop covers the title bar, so its blue is expected near 106 *
        // 0.4 = 42; on the upgrade page it is near 106.
        EXPECT_NEAR(ink[2], name == std::string("shop") ? 0x6A * 0.4 : 0x6A, 40) << file;
        if (name == std::string("upgrade")) {
            // Canvas point (500, 900) lies in the first requirement row, which spans 880 to 972
            // and is a met one; at 720 wide it falls near (333, 600).
            const std::uint8_t* row = shot.Pixel(static_cast<int>(500 * scale), static_cast<int>(900 * scale));
            EXPECT_GT(row[0], 240);
            EXPECT_GT(row[1], 230);
        }
    }
}

// The larger size draws at scale 1, the smaller at 2/3, so fractional positions are covered too.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, KitLook, ::testing::Values(glm::ivec2(720, 1280), glm::ivec2(1080, 1920)));

}  // namespace
