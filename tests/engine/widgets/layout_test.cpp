// Rectangles, the canvas scaler and the layout groups.
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/heap_counter.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_measure.h"
#include "engine/widgets/widget_fixture.h"

namespace {
using namespace engine;
using testing_support::WidgetTest;

TEST(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        glm::vec2 wantMin, wantSize;  // in the parent's space, the parent's pivot at its lower left
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 475}, {100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20}, {980, 960}},
        {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -30}, {30, 870}, {200, 100}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 92}, {0, 10}, {0, 10}, {1000, 92}},
    };
    for (const Case& c : cases) {
        RectTransform rect;
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.anchoredPosition = c.position;
        rect.Compute(UiRect{{0, 0}, {1000, 1000}}, glm::mat4(1.0f));
        glm::vec2 corners[4];
        rect.CanvasCorners(corners);
        EXPECT_NEAR(corners[0].x, c.wantMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.wantMin.y, 1e-3f);
        EXPECT_NEAR(rect.Size().x, c.wantSize.x, 1e-3f);
        EXPECT_NEAR(rect.Size().y, c.wantSize.y, 1e-3f);
    }
    RectTransform inset;
    inset.Stretch(10, 20, 30, 40);
    inset.Compute(UiRect{{0, 0}, {1000, 1000}}, glm::mat4(1.0f));
    glm::vec2 corners[4];
    inset.CanvasCorners(corners);
    EXPECT_NEAR(corners[0].x, 10, 1e-3f);
    EXPECT_NEAR(corners[0].y, 20, 1e-3f);
    EXPECT_NEAR(corners[2].x, 970, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);
}

TEST(RectTransform, TurnedAboutTheVerticalAxisItStillHitTestsWhereItIsSeen) {
    RectTransform card;
    card.sizeDelta = {400, 200};
    card.rotation = {0, 60, 0};  // seen half as wide
    card.Compute(UiRect{{-500, -500}, {1000, 1000}}, glm::mat4(1.0f));
    glm::vec2 local;
    ASSERT_TRUE(card.CanvasToLocal({90, 0}, local));  // inside the 200 wide image it shows
    EXPECT_TRUE(card.Rect().Contains(local));
    EXPECT_NEAR(std::abs(local.x), 180.0f, 0.5f);
    ASSERT_TRUE(card.CanvasToLocal({110, 0}, local));  // beyond it, though inside the unturned card
    EXPECT_FALSE(card.Rect().Contains(local));
    card.rotation = {0, 90, 0};  // edge on: nothing to hit
    card.Compute(UiRect{{-500, -500}, {1000, 1000}}, glm::mat4(1.0f));
    EXPECT_FALSE(card.CanvasToLocal({0, 0}, local));
}

TEST(Canvas, FitsAnyScreenShapeInsideTheSafeArea) {
    struct Case {
        glm::ivec2 screen;
        glm::vec4 insets;
        bool landscape;
        glm::vec2 canvasSize;
        float scale;
        glm::vec2 originPixel;  // where the canvas's lower left corner lands
    };
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 0, 0}, false, {1080, 1920}, 1.0f, {0, 1920}},
        {{720, 1280}, {0, 0, 0, 0}, false, {1080, 1920}, 2.0f / 3.0f, {0, 1280}},
        {{1080, 2400}, {0, 100, 0, 60}, false, {1080, 2240}, 1.0f, {0, 2340}},  // a tall phone with a notch
        {{1600, 1920}, {0, 0, 0, 0}, false, {1600, 1920}, 1.0f, {0, 1920}},     // wider: keeps the height
        {{1080, 1920}, {0, 0, 0, 0}, true, {1920, 1080}, 1.0f, {0, 0}},         // landscape turned a quarter
        {{1920, 1080}, {0, 0, 0, 0}, true, {1920, 1080}, 1.0f, {0, 1080}},      // landscape on a wide screen
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.landscape = c.landscape;
        canvas.Fit(c.screen, c.insets);
        EXPECT_NEAR(canvas.CanvasSize().x, c.canvasSize.x, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas.CanvasSize().y, c.canvasSize.y, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas.Scale(), c.scale, 1e-4f);
        const glm::vec2 origin(canvas.CanvasToPixels() * glm::vec4(0, 0, 0, 1));
        EXPECT_NEAR(origin.x, c.originPixel.x, 0.5f);
        EXPECT_NEAR(origin.y, c.originPixel.y, 0.5f);
        // Every canvas corner stays on the screen, and pixels come back to the canvas.
        const glm::vec2 far(canvas.CanvasToPixels() * glm::vec4(canvas.CanvasSize(), 0, 1));
        EXPECT_GE(far.x, -0.5f);
        EXPECT_LE(far.x, c.screen.x + 0.5f);
        EXPECT_LE(far.y, c.screen.y + 0.5f);
        const glm::vec2 back = canvas.PixelToCanvas(far);
        EXPECT_NEAR(back.x, canvas.CanvasSize().x, 0.01f);
    }
}

class LayoutTest : public WidgetTest {};

TEST_F(LayoutTest, AColumnStacksShownChildrenWithPaddingAndSpacing) {
    RectTransform& panel = MakeWidget(*screen, "Panel", {600, 1000});
    auto& column = panel.Owner().AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 20, 30, 40};
    column.spacing = 14;
    column.childForceExpandWidth = true;
    std::vector<RectTransform*> rows;
    rows.reserve(4);
    for (int i = 0; i < 4; ++i) rows.push_back(&MakeWidget(panel.Owner(), "Row" + std::to_string(i), {50, 92}));
    rows[1]->Owner().SetActive(false);
    rows[3]->Owner().AddComponent<LayoutElement>().preferredHeight = 202;
    Frame();
    const auto top = [&](RectTransform& rect) {
        glm::vec2 corners[4];
        rect.CanvasCorners(corners);
        glm::vec2 panelCorners[4];
        panel.CanvasCorners(panelCorners);
        return glm::vec2{corners[1].x - panelCorners[1].x, panelCorners[1].y - corners[1].y};
    };
    EXPECT_EQ(top(*rows[0]), glm::vec2(10, 30));
    EXPECT_EQ(top(*rows[2]), glm::vec2(10, 30 + 92 + 14)) << "the hidden row leaves no gap";
    EXPECT_EQ(top(*rows[3]), glm::vec2(10, 30 + 2 * (92 + 14)));
    EXPECT_EQ(rows[0]->Size(), glm::vec2(570, 92));
    EXPECT_EQ(rows[3]->Size(), glm::vec2(570, 202));
    EXPECT_EQ(MeasureObject(panel.Owner(), 1, 600).preferred, 30 + 92 + 14 + 92 + 14 + 202 + 40);
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndAGridWrapsByWidth) {
    RectTransform& bar = MakeWidget(*screen, "Bar", {1000, 132});
    auto& row = bar.Owner().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 20;
    RectTransform& fixed = MakeWidget(bar.Owner(), "Fixed", {200, 132});
    RectTransform& grows = MakeWidget(bar.Owner(), "Grows", {100, 132});
    grows.Owner().AddComponent<LayoutElement>().flexibleWidth = 1;
    Frame();
    EXPECT_EQ(fixed.Size().x, 200);
    EXPECT_EQ(grows.Size().x, 1000 - 200 - 20);

    RectTransform& tiles = MakeWidget(*screen, "Tiles", {500, 100});
    auto& grid = tiles.Owner().AddComponent<GridLayoutGroup>();
    grid.cellSize = {150, 150};
    grid.cellSpacing = {20, 20};
    auto& fitter = tiles.Owner().AddComponent<ContentSizeFitter>();
    fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
    std::vector<RectTransform*> cells;
    cells.reserve(7);
    for (int i = 0; i < 7; ++i) cells.push_back(&MakeWidget(tiles.Owner(), "Cell"));
    Frame();
    // 500 wide fits three 150 cells with 20 between: 7 cells make 3 rows.
    EXPECT_EQ(tiles.Size().y, 3 * 150 + 2 * 20);
    glm::vec2 first[4], fourth[4];
    cells[0]->CanvasCorners(first);
    cells[3]->CanvasCorners(fourth);
    EXPECT_EQ(fourth[1].x, first[1].x);
    EXPECT_EQ(first[1].y - fourth[1].y, 170);
}

TEST_F(LayoutTest, ASizeChangeIsNoticedOnceAndAFitterFollowsALabel) {
    RectTransform& box = MakeWidget(*screen, "Box", {100, 100});
    std::vector<glm::vec2> heard;
    box.onSizeChanged.Add([&](glm::vec2 size) {
        heard.push_back(size);
        MakeWidget(*screen, "AddedWhileLaidOut");  // the tree changes while the pass is over it
    });
    Frame();
    box.sizeDelta = {300, 100};
    Frame();
    Frame();
    EXPECT_EQ(heard, std::vector<glm::vec2>{glm::vec2(300, 100)});

    Label& label = MakeLabel(*screen, "Gold", {});
    auto& fitter = label.Owner().AddComponent<ContentSizeFitter>();
    fitter.horizontal = fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
    Frame();
    const float shortWidth = RectOf(label.Owner()).Size().x;
    label.SetText("Gold and silver");
    Frame();
    EXPECT_GT(RectOf(label.Owner()).Size().x, shortWidth * 2);
    EXPECT_NEAR(RectOf(label.Owner()).Size().y, label.LastLayout().Measured().y, 1.0f);
}

TEST_F(LayoutTest, ALabelInARowIsMeasuredOnceWhileNothingChanges) {
    RectTransform& column = MakeWidget(*screen, "Column", {600, 400});
    column.Owner().AddComponent<VerticalLayoutGroup>();
    RectTransform& rect = MakeWidget(column.Owner(), "Row", {600, 80});
    auto& row = rect.Owner().AddComponent<HorizontalLayoutGroup>();
    row.controlChildWidth = row.controlChildHeight = false;
    Label& label = MakeLabel(rect.Owner(), "<b>Gain</b> <color=#A32420>lack</color>", {});
    label.style.markup = true;
    // The column measures the row's width and height every pass, so the label is asked for both: its width on
    // one line and its height within a width.
    Frame();
    Frame();
    const int laidOut = label.LayoutCount();
    const engine::HeapScope heap;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(label.LayoutCount(), laidOut);
    if (engine::HeapCounting()) EXPECT_EQ(heap.Allocations(), 0);
    label.SetText("<b>Gain</b>");
    Frame();
    EXPECT_GT(label.LayoutCount(), laidOut) << "a new text is measured again";
}

TEST_F(LayoutTest, ALabelInARowThatFitsItIsLaidOutOnceWhileTheRowMovesAndWrapsOnlyInANarrowerColumn) {
    // A name plate over a walking figure: the row takes its label's size and moves every frame. The row asks the
    // label's height at no width and again at the width it then gives it, which is the width of its one line.
    RectTransform& holder = MakeWidget(*screen, "Holder", glm::vec2(0.0f));
    RectTransform& rect = MakeWidget(holder.Owner(), "Row", glm::vec2(0.0f));
    rect.Owner().AddComponent<HorizontalLayoutGroup>();
    auto& fitter = rect.Owner().AddComponent<ContentSizeFitter>();
    fitter.horizontal = fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
    Label& label = MakeLabel(rect.Owner(), "Angel of Death (Level : 3)", {});
    Frame();
    Frame();
    const float oneLine = RectOf(label.Owner()).Size().y;
    const int laidOut = label.LayoutCount();
    for (int i = 0; i < 5; ++i) {
        holder.anchoredPosition += glm::vec2(3.0f, 1.0f);
        Frame();
    }
    EXPECT_EQ(label.LayoutCount(), laidOut);

    // In a column narrower than its one line, the same text wraps onto more lines.
    RectTransform& column = MakeWidget(*screen, "Column", {RectOf(label.Owner()).Size().x * 0.6f, 400.0f});
    column.Owner().AddComponent<VerticalLayoutGroup>();
    Label& wrapped = MakeLabel(column.Owner(), label.Text(), {});
    Frame();
    Frame();
    EXPECT_GT(RectOf(wrapped.Owner()).Size().y, oneLine * 1.5f);
}

TEST_F(LayoutTest, AListOfWrappedRowsMeasuresEachPartOnceAPassAndFollowsAChangeDeepInIt) {
    // Rows sized to their words, as a chat's are: each a padded column around a wrapping label.
    ScrollList list = MakeScrollList(*screen);
    list.column->spacing = 10;
    std::vector<RectTransform*> rows;
    std::vector<Label*> words;
    for (int i = 0; i < 30; ++i) {
        RectTransform& row = MakeWidget(list.content->Owner(), "Row " + std::to_string(i));
        auto& column = row.Owner().AddComponent<VerticalLayoutGroup>();
        column.childForceExpandWidth = true;
        column.padding = {20, 20, 10, 10};
        Label& label = MakeLabel(row.Owner(), "Shield is up. Line " + std::to_string(i), {});
        label.style.overflow = TextOverflow::Wrap;
        rows.push_back(&row);
        words.push_back(&label);
    }
    Frame();
    Frame();
    const auto top = [&](int i) {  // a row's upper edge from the list's top, y up
        const RectTransform& row = *rows[static_cast<std::size_t>(i)];
        return row.anchoredPosition.y + row.Size().y * (1.0f - row.pivot.y);
    };
    const float height = rows[5]->Size().y;
    const float content = list.content->Size().y;
    ASSERT_GT(height, 20.0f);

    // Unchanged, a pass asks the content, each row and each label for at most its width and its height.
    const auto before = MeasureCount();
    Frame();
    EXPECT_LE(MeasureCount() - before, 2u * (1 + 30 + 30));
    EXPECT_EQ(rows[5]->Size().y, height);

    // Longer words deep in a row: the row grows, the rows below it move down, the list grows, in one pass.
    const float below = top(6);
    words[5]->SetText("A longer thought that wraps onto more lines of the row, and on, and on, and further on still.");
    Frame();
    const float grown = rows[5]->Size().y - height;
    EXPECT_GT(grown, height * 0.5f);
    EXPECT_FLOAT_EQ(top(6), below - grown);
    EXPECT_FLOAT_EQ(list.content->Size().y, content + grown);
    EXPECT_FLOAT_EQ(top(29) - top(28), top(4) - top(3)) << "rows further down keep their spacing";

    // A row hidden and a row moved: the rows close up and take the new order.
    const float fifth = top(5);
    rows[5]->Owner().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(top(6), fifth);
    const float first = top(0), second = top(1);
    rows[29]->Owner().SetSiblingIndex(0);
    Frame();
    EXPECT_FLOAT_EQ(top(29), first);
    EXPECT_FLOAT_EQ(top(0), second);
}

}  // namespace
