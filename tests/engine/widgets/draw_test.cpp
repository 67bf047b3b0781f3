// What the widgets put into the frame's draw list.
#include <cmath>

#include "engine/widgets/widget_fixture.h"

namespace {
using namespace engine;
using testing_support::WidgetTest;

// The helpers read the list as the latest Frame left it, so a test has to run a Frame after each
// change before it measures.
class DrawTest : public WidgetTest {
protected:
    // The pixel bounds (x0, y0, x1, y1) of the draw list's vertices from `first` on.
    glm::vec4 Bounds(std::size_t first = 0) const {
        // Starts inside out, so the first vertex sets all four sides; with no vertices the box
        // comes back inside out.
        glm::vec4 b{1e9f, 1e9f, -1e9f, -1e9f};
        const auto& vertices = ui.DrawList().vertices;
        for (std::size_t i = first; i < vertices.size(); ++i) {
            b = {std::min(b.x, vertices[i].position.x), std::min(b.y, vertices[i].position.y),
                 std::max(b.z, vertices[i].position.x), std::max(b.w, vertices[i].position.y)};
        }
        return b;
    }
    // Area covered by the draw list's triangles.
    float Area() const {
        const auto& list = ui.DrawList();
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const glm::vec2 a = list.vertices[list.indices[i]].position;
            const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
            const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
            // Half the cross product of two edges. The absolute value makes the winding
            // irrelevant, and triangles that overlap are counted twice.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    // The borders are 20 wide at the sides and 10 high at the top and bottom. The texture id is
    // just a number to look for in the draw runs.
    Sprite Skin() const {
        Sprite sprite;
        sprite.texture = TextureId{99};
        sprite.size = {64, 64};
        sprite.border = {20, 10, 20, 10};
        return sprite;
    }
};

TEST_F(DrawTest, ImagesSliceAndFillAsBarsAndRings) {
    Image& panel = MakeImage(*screen, Skin());
    RectOf(panel.Owner()).sizeDelta = {400, 200};
    ASSERT_EQ(panel.type, Image::Type::Sliced);
    Frame();
    // Kept as a reference, so the checks further down see what the latest Frame drew.
    const auto& list = ui.DrawList();
    // A sliced image is a grid of three by three quads, with four vertices each and none shared.
    ASSERT_EQ(list.vertices.size(), 9u * 4u);
    ASSERT_EQ(list.runs.size(), 1u) << "one texture: one run";
    EXPECT_EQ(list.runs[0].texture.value, 99u);
    // The corners keep their pixel size however big the panel: the first quad is 20 x 10.
    EXPECT_EQ(list.vertices[2].position - list.vertices[0].position, glm::vec2(20, -10));
    // A 400 x 200 panel centred on (540, 960) reaches 200 to either side and 100 up and down.
    EXPECT_EQ(Bounds(), glm::vec4(340, 860, 740, 1060));

    panel.type = Image::Type::Filled;
    panel.fillMethod = Image::FillMethod::Horizontal;
    panel.fillAmount = 0.25f;
    Frame();
    EXPECT_EQ(Bounds(), glm::vec4(340, 860, 440, 1060));
    // The texture is cut at the same quarter as the shape, so the picture is cropped and not
    // squeezed.
    EXPECT_NEAR(list.vertices[2].uv.x, 0.25f, 1e-5f);

    // A ring fills by angle, clockwise from the top; on a square, eighths of a turn are eighths of the area.
    panel.fillMethod = Image::FillMethod::Radial;
    RectOf(panel.Owner()).sizeDelta = {200, 200};
    for (float amount : {0.125f, 0.25f, 0.625f, 1.0f}) {
        panel.fillAmount = amount;
        Frame();
        // An eighth of the 200 x 200 square is 5000 square pixels, and five eighths are 25000.
        EXPECT_NEAR(Area(), 200 * 200 * amount, 1.0f) << amount;
    }
    panel.fillAmount = 0.25f;
    Frame();
    EXPECT_EQ(Bounds(), glm::vec4(540, 860, 640, 960)) << "the first quarter is the upper right";
    panel.fillAmount = 0.0f;
    Frame();
    // An empty ring must add nothing to the list, not even triangles without area.
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(DrawTest, LabelsDrawLiterallyOnWholePixelsAndLayOutOnlyOnChange) {
    ui.SetScreenSize({720, 1280});
    Label& label = MakeLabel(*screen, "<b>12:30:05</b>", {});
    // A fractional position, so that glyphs land on whole pixels only if drawing rounds them.
    RectOf(label.Owner()).anchoredPosition = {0.3f, 0.2f};
    Frame();
    EXPECT_EQ(label.LastLayout().Plain(), "<b>12:30:05</b>") << "markup is off unless asked for";
    const auto& list = ui.DrawList();
    ASSERT_FALSE(list.runs.empty());
    EXPECT_EQ(list.runs.size(), 1u) << "a label's glyphs share one run";
    EXPECT_EQ(list.runs[0].shading, UiShading::Glyph);
    for (const UiVertex& vertex : list.vertices) {
        EXPECT_EQ(vertex.position.x, std::round(vertex.position.x));
        EXPECT_EQ(vertex.position.y, std::round(vertex.position.y));
    }
    const int laidOut = label.LayoutCount();
    const int uploads = store.updates;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(label.LayoutCount(), laidOut);
    EXPECT_EQ(store.updates, uploads) << "no glyph is rasterised twice";
    label.color = {1, 0, 0, 1};
    Frame();
    EXPECT_EQ(label.LayoutCount(), laidOut) << "a colour change lays nothing out";
    // Packed with alpha in the highest byte and red in the lowest, so opaque red reads 0xFF0000FF.
    EXPECT_EQ(list.vertices[0].color, 0xFF0000FFu);
    label.SetText("12:30:04");
    Frame();
    EXPECT_EQ(label.LayoutCount(), laidOut + 1);
}

TEST_F(DrawTest, AMaskClipsAndSkipsWhatLiesOutsideIt) {
    ScrollList list = MakeScrollList(*screen);
    RectOf(list.view->Owner()).sizeDelta = {900, 500};
    for (int i = 0; i < 50; ++i) {
        Image& row = MakeColorRect(list.content->Owner(), glm::vec4(1), "Row");
        RectOf(row.Owner()).sizeDelta = {900, 100};
    }
    Frame();
    Frame();
    // The 500 high view shows five rows of 100; the limit leaves room for rows cut at the edge and
    // for the list's own graphics.
    EXPECT_LE(ui.LastStats().drawn, 8) << "only the rows in view are drawn";
    EXPECT_GE(ui.LastStats().culled, 40);
    for (const UiDrawRun& run : ui.DrawList().runs) {
        // A run whose clip has no width is not under the mask, so it is passed over.
        if (run.clip.z > 0) {
            // Given as x, y, width and height: 900 x 500 centred on (540, 960) starts at 540 - 450
            // = 90 and 960 - 250 = 710.
            EXPECT_EQ(run.clip, glm::ivec4(90, 710, 900, 500));
        }
    }
    std::vector<UiHit> hits;
    // The view ends at 710 + 500 = 1210, so 1300 is past it: a row must not take touches where it
    // cannot be seen.
    ui.Raycast({540, 1300}, hits);  // below the viewport, where clipped rows lie
    for (const UiHit& hit : hits) EXPECT_NE(hit.object->Name(), "Row");
}

}  // namespace
