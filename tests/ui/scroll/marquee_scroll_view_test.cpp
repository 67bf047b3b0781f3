// The item marquee: the row runs by the fixed step, jumps back after each item's width with the queue turned
// by one, and stands still with fewer than two items.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "scroll_fixture.h"
#include "ui/scroll/marquee_scroll_view.h"

namespace {

class MarqueeScrollViewTest : public scroll_testing::ScrollTest {
protected:
    ui::MarqueeScrollView& Make(int items) {
        engine::RectTransform& row = HiddenWidget("Row", {600.0f, 100.0f});
        for (int i = 0; i < items; ++i) {
            engine::RectOf(engine::MakeColorRect(row.Owner(), glm::vec4(1.0f), "Item" + std::to_string(i)).Owner())
                .anchoredPosition = {200.0f * i, 0.0f};
            this->items.push_back(&engine::RectOf(*row.Owner().Find("Item" + std::to_string(i))));
        }
        auto& marquee = row.Owner().AddComponent<ui::MarqueeScrollView>();
        marquee.content = &row;
        marquee.marqueeSpeed = -600.0f;  // 10 units a fixed step
        row.Owner().SetActive(true);
        return marquee;
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        xs.reserve(items.size());
        for (const engine::RectTransform* item : items) xs.push_back(item->anchoredPosition.x);
        return xs;
    }
    // Frames until the next jump back.
    void UntilResync(ui::MarqueeScrollView& marquee) {
        Frame();
        for (int i = 0; i < 30 && marquee.disFlag != 0.0f; ++i) Frame();
        ASSERT_EQ(marquee.disFlag, 0.0f);
    }
    std::vector<engine::RectTransform*> items;
};

TEST_F(MarqueeScrollViewTest, TheRowRunsAndComesRoundLikeATrain) {
    ui::MarqueeScrollView& marquee = Make(3);
    EXPECT_FLOAT_EQ(marquee.childWidth, 200.0f);
    Frame();
    EXPECT_LT(Xs()[0], 0.0f);
    EXPECT_FLOAT_EQ(Xs()[2] - Xs()[0], 400.0f) << "the whole row moves together";
    UntilResync(marquee);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 200, 400})) << "the first jump back keeps the starting order";
    UntilResync(marquee);
    EXPECT_EQ(Xs(), (std::vector<float>{400, 0, 200})) << "then each takes its predecessor's place";
    UntilResync(marquee);
    EXPECT_EQ(Xs(), (std::vector<float>{200, 400, 0}));
}

TEST_F(MarqueeScrollViewTest, FewerThanTwoItemsStandStill) {
    for (int count : {0, 1}) {
        ui::MarqueeScrollView& marquee = Make(count);
        Frames(30);
        EXPECT_EQ(marquee.childWidth, 0.0f);
        for (float x : Xs()) EXPECT_EQ(x, 0.0f);
        marquee.Owner().SetActive(false);
    }
}

}  // namespace
