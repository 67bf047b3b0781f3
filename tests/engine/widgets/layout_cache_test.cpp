// What the layout pass keeps between frames: a list arranges again only when something under it changed,
// and rows out of the list's view are laid out again when they come back into it.
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_measure.h"
#include "engine/widgets/widget_fixture.h"

namespace {
using namespace engine;
using testing_support::WidgetTest;

// A list of rows that size to their words, as a chat's do: each a padded column around a wrapping label,
// with an icon that a plain field sizes.
class LayoutCacheTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        list = MakeScrollList(*screen);
        list.column->spacing = 10;
        for (int i = 0; i < 40; ++i) {
            RectTransform& row = MakeWidget(list.content->Owner(), "Row " + std::to_string(i));
            row.Owner().AddComponent<Image>().color = glm::vec4(1.0f);
            auto& column = row.Owner().AddComponent<VerticalLayoutGroup>();
            column.childForceExpandWidth = true;
            column.padding = {20, 20, 10, 10};
            columns.push_back(&column);
            Label& label = MakeLabel(row.Owner(), "Shield is up. Line " + std::to_string(i), {});
            label.style.overflow = TextOverflow::Wrap;
            RectTransform& icon = MakeWidget(row.Owner(), "Icon", {60, 60});
            icons.push_back(&icon);
            rows.push_back(&row);
            words.push_back(&label);
        }
        Frame();
        Frame();
        Frame();
    }

public:
    float RowHeight(int i) const { return rows[static_cast<std::size_t>(i)]->Size().y; }

    ScrollList list;
    std::vector<RectTransform*> rows;
    std::vector<Label*> words;
    std::vector<RectTransform*> icons;
    std::vector<VerticalLayoutGroup*> columns;
};

TEST_F(LayoutCacheTest, AnUnchangedFrameArrangesAndMeasuresNothingAndSkipsTheRowsOutOfView) {
    // Down the list and back: each row has been in view once.
    for (float y : {0.5f, 0.0f, 1.0f}) {
        list.view->SetNormalizedPosition({0, y});
        Frame();
        Frame();
    }
    const auto measured = MeasureCount();
    list.view->SetNormalizedPosition({0, 0.5f});  // a scroll moves the rows and changes none of them
    Frame();
    EXPECT_EQ(ui.LastStats().arranged, 0);
    EXPECT_EQ(MeasureCount(), measured);
    EXPECT_GT(ui.LastStats().skippedRows, 20) << "only the rows near the view are walked inside";
    Frame();
    EXPECT_EQ(ui.LastStats().arranged, 0);
}

TEST_F(LayoutCacheTest, AChangeDeepInARowOutOfViewOrInViewLaysOutItsListInTheSameFrame) {
    struct Case {
        const char* what;
        int row;
        std::function<void(LayoutCacheTest&, int)> change;
    };
    const Case cases[] = {
        {"longer text", 3,
         [](LayoutCacheTest& t, int i) {
             t.words[i]->SetText("A longer thought that wraps onto more lines of the row, and on, and on, and on.");
         }},
        {"a bigger type size", 4, [](LayoutCacheTest& t, int i) { t.words[i]->style.size *= 2.0f; }},
        {"a plain child's size", 5, [](LayoutCacheTest& t, int i) { t.icons[i]->sizeDelta.y = 300.0f; }},
        {"the row's padding", 6, [](LayoutCacheTest& t, int i) { t.columns[i]->padding.top = 200.0f; }},
        {"a preferred height", 7,
         [](LayoutCacheTest& t, int i) { t.icons[i]->Owner().AddComponent<LayoutElement>().preferredHeight = 250.0f; }},
        {"a child added", 8, [](LayoutCacheTest& t, int i) { MakeWidget(t.rows[i]->Owner(), "More", {60, 240}); }},
        {"a child hidden", 9, [](LayoutCacheTest& t, int i) { t.icons[i]->Owner().SetActive(false); }},
        {"far down the list, longer text", 35,
         [](LayoutCacheTest& t, int i) { t.words[i]->SetText("Line\nafter\nline\nafter\nline\nafter\nline."); }},
    };
    for (const Case& c : cases) {
        const float height = RowHeight(c.row);
        const float content = list.content->Size().y;
        const float next = rows[static_cast<std::size_t>(c.row + 1)]->anchoredPosition.y;
        c.change(*this, c.row);
        Frame();
        const float grown = RowHeight(c.row) - height;
        EXPECT_NE(grown, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(list.content->Size().y, content + grown) << c.what;
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(c.row + 1)]->anchoredPosition.y, next - grown) << c.what;
        Frame();
        Frame();
        EXPECT_EQ(ui.LastStats().arranged, 0) << c.what << ": it settles";
    }
}

TEST_F(LayoutCacheTest, ARowScrolledBackIntoViewHasItsRightRectangleAndTakesTouches) {
    Label& label = *words[1];
    const glm::vec2 at = PixelOf(label.Owner());
    std::vector<UiHit> hits;
    ui.Raycast(at, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object, &rows[1]->Owner());

    // Away, out of view, and changed while there; then back.
    list.view->SetNormalizedPosition({0, 0});
    Frame();
    ASSERT_TRUE(rows[1]->Memo().childrenSkipped);
    label.SetText("Changed while nobody looked, and long enough now to wrap onto a second line of this row.");
    icons[2]->sizeDelta.y = 300.0f;  // a field without a setter, in a row out of view: seen once it is back
    list.view->SetNormalizedPosition({0, 1});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(icons[2]->Size().y, 300.0f);
    EXPECT_GT(RowHeight(2), 300.0f);
    EXPECT_FALSE(rows[1]->Memo().childrenSkipped);
    const RectTransform& rect = RectOf(label.Owner());
    const RectTransform& row = *rows[1];
    EXPECT_FLOAT_EQ(rect.Size().x, row.Size().x - 40.0f);
    EXPECT_FLOAT_EQ(glm::vec2(rect.ToCanvas()[3]).x, glm::vec2(row.ToCanvas()[3]).x);
    EXPECT_GT(rect.Size().y, 60.0f);
    const glm::vec2 now = PixelOf(label.Owner());
    ui.Raycast(now, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object, &row.Owner());
}

TEST_F(LayoutCacheTest, ARowOutOfViewIsLaidOutOnAskingWhereItWouldBeSeen) {
    list.view->SetNormalizedPosition({0, 1});
    Frame();
    RectTransform& far = RectOf(words[30]->Owner());
    ASSERT_TRUE(rows[30]->Memo().childrenSkipped);
    list.content->anchoredPosition.y += 50.0f;  // everything moves up; the skipped label doesn't know yet
    Frame();
    ui.LayOutSkipped(words[30]->Owner());
    const glm::vec2 row(rows[30]->ToCanvas()[3]);
    const glm::vec2 label(far.ToCanvas()[3]);
    EXPECT_FLOAT_EQ(label.x, row.x);
    EXPECT_NEAR(row.y + rows[30]->Rect().Max().y - 10.0f, label.y + far.Rect().Max().y, 1e-3f)
        << "the label hangs from its row's padding";
}

}  // namespace
