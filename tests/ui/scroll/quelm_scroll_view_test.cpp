// The snapping carousel: the middle item and the layout out from it, scales by distance, the focus shifts, a
// tap's limits, the late selection callback, drags refused during a snap, and the one-finger lock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "scroll_fixture.h"
#include "ui/scroll/carousel_template.h"

namespace {

using platform::InputKind;

class CarouselTest : public scroll_testing::ScrollTest {
protected:
    // `count` cards 200 wide; with no scaling they stand 240 apart.
    ui::QUELMScrollView& Make(int count, float scaleScale = 0.0f) {
        carousel = ui::MakeQUELMScrollView(*screen, 600.0f);
        clicks.assign(static_cast<std::size_t>(count), 0);
        cards.clear();
        for (int i = 0; i < count; ++i) {
            cards.push_back(&ui::AddCarouselCard(carousel, {200.0f, 300.0f}, [this, i] { ++clicks[i]; }));
        }
        ui::QUELMScrollView& view = *carousel.view;
        view.scaleScale = scaleScale;
        view.minScale = 0.5f;
        view.Refill();
        Frame();
        return view;
    }
    float RootX() const { return engine::RectOf(*carousel.items).anchoredPosition.x; }
    void SetRootX(float x) { engine::RectOf(*carousel.items).anchoredPosition.x = x; }
    float X(int i) const { return engine::RectOf(*cards[static_cast<std::size_t>(i)]).anchoredPosition.x; }
    glm::vec4 Colour(int i) const { return cards[static_cast<std::size_t>(i)]->Require<engine::Image>().color; }
    void Move(glm::vec2 at, std::int64_t pointer) {
        Send(InputKind::PointerMove, at, pointer);
        Frame();
    }

    ui::CarouselParts carousel;
    std::vector<engine::Object*> cards;
    std::vector<int> clicks;
};

TEST_F(CarouselTest, ItemsStandOutFromTheMiddleOne) {
    struct Case {
        int count;
        std::vector<float> xs;
    };
    const Case cases[] = {{5, {-480, -240, 0, 240, 480}}, {4, {-480, -240, 0, 240}}, {1, {0}}};
    for (const Case& c : cases) {
        ui::QUELMScrollView& view = Make(c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(X(i), c.xs[static_cast<std::size_t>(i)]) << c.count << " items, item " << i;
            EXPECT_FLOAT_EQ(view.keyPositions[static_cast<std::size_t>(i)].x, c.xs[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(view.currentSelectedIndex, c.count / 2);
        carousel.root->SetActive(false);
    }
}

TEST_F(CarouselTest, EachItemShrinksWithItsDistanceFromTheCentre) {
    Make(5, 0.002f);
    SetRootX(-60.0f);
    Frames(30);  // the scales and places settle into each other
    for (int i = 0; i < 5; ++i) {
        const float expected = std::clamp(1.0f - 0.002f * std::abs(RootX() + X(i)), 0.5f, 1.0f);
        EXPECT_NEAR(engine::RectOf(*cards[static_cast<std::size_t>(i)]).scale.x, expected, 1e-4f) << i;
    }
    EXPECT_NEAR(engine::RectOf(*cards[2]).scale.x, 0.88f, 1e-5f);
    EXPECT_FLOAT_EQ(engine::RectOf(*cards[0]).scale.x, 0.5f) << "held at the smallest scale";
}

TEST_F(CarouselTest, ShiftsFocusTheRecordedPlacesAndRefuseOthers) {
    struct Case {
        bool right;
        int amount;
        float rootX;
    };
    const Case cases[] = {{true, 1, -240}, {false, 2, 480}, {true, 0, 0}, {true, 3, 0}, {false, 3, 0}};
    ui::QUELMScrollView& view = Make(5);
    for (const Case& c : cases) {
        SetRootX(0.0f);
        c.right ? view.ShiftContentRightBy(c.amount) : view.ShiftContentLeftBy(c.amount);
        EXPECT_EQ(RootX(), c.rootX) << (c.right ? "right " : "left ") << c.amount;
    }
    // No items at all: nothing to focus, lay out or snap to.
    ui::QUELMScrollView& empty = Make(0);
    empty.ShiftContentRightBy(0);
    Tap(PixelOf(*carousel.root));
    Frames(2);
    EXPECT_FALSE(empty.isSnapping);
}

TEST_F(CarouselTest, OnlyAShortStillTapOnOneItemClicksIt) {
    struct Case {
        double hold;
        float moved;  // pixels between press and release
        int clicks;
    };
    const Case cases[] = {{0.25, 0, 1}, {0.5, 0, 0}, {0.25, 30, 0}, {0.25, 29, 1}};
    ui::QUELMScrollView& view = Make(5);
    const glm::vec4 rest = Colour(2);
    for (const Case& c : cases) {
        clicks.assign(5, 0);
        const glm::vec2 at = PixelOf(*cards[2]);
        engine.Time().unscaledTime = 1024.0;  // whole binary fractions from here
        Send(InputKind::PointerDown, at);
        Frame(0.25);
        EXPECT_EQ(Colour(2), view.Owner().GetComponentInChildren<ui::QUELMSVButton>()->clickColor);
        Send(InputKind::PointerUp, at + glm::vec2(c.moved, 0.0f));
        Frame(c.hold);
        EXPECT_EQ(clicks[2], c.clicks) << "held " << c.hold << " s, moved " << c.moved << " px";
        EXPECT_EQ(Colour(2), rest);
        Frames(60);
    }
}

TEST_F(CarouselTest, PressedOnOneItemAndReleasedOnAnotherItSnapsAndClicksNothing) {
    ui::QUELMScrollView& view = Make(5);
    SetRootX(-60.0f);
    Frame();
    const glm::vec4 rest = Colour(2);
    Send(InputKind::PointerDown, PixelOf(*cards[2]));
    Frame();
    Send(InputKind::PointerUp, PixelOf(*cards[3]));
    Frame();
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Colour(2), rest);
    EXPECT_TRUE(view.isSnapping);
    Frames(120);
    EXPECT_FALSE(view.isSnapping);
    EXPECT_NEAR(RootX(), 0.0f, 0.1f) << "snapped to the nearest item, the middle one";
}

TEST_F(CarouselTest, TheSelectionCallbackComesOnceOnePassLate) {
    ui::QUELMScrollView& view = Make(5);
    std::vector<int> heard;
    view.OnSelectedIndexChangedCallback.Add([&] { heard.push_back(view.currentSelectedIndex); });
    SetRootX(-240.0f);
    Frame();
    EXPECT_EQ(view.currentSelectedIndex, 3);
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, std::vector<int>{3});
    Frames(5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CarouselTest, DragsWaitForTheSnapAndTheLockedFingerAlwaysFreesTheLock) {
    ui::QUELMScrollView& view = Make(5);
    view.snapSpeed = 2.0f;
    SetRootX(-100.0f);
    Frame();
    const glm::vec2 at = PixelOf(*carousel.root);
    Tap(at);  // the release starts a snap back to the middle item
    ASSERT_TRUE(view.isSnapping);
    const float before = RootX();
    DragBy(at, {-300.0f, 0.0f}, 6, 0);
    EXPECT_GE(RootX(), before) << "the drag moved nothing during the snap";
    for (int i = 0; i < 900 && view.isSnapping; ++i) Frame();
    ASSERT_FALSE(view.isSnapping);

    // A second finger drags once the first has let go, though its release started a snap.
    Send(InputKind::PointerDown, at, 0);  // the first finger rests, so the second gets an id of its own
    Frame();
    const float resting = RootX();
    Send(InputKind::PointerDown, at, 1);
    Frame();
    for (int i = 1; i <= 6; ++i) Move(at - glm::vec2(40.0f * i, 0.0f), 1);
    EXPECT_LT(RootX(), resting - 100.0f);
    EXPECT_EQ(view.lockedPointerID, 1);
    Send(InputKind::PointerUp, at - glm::vec2(240.0f, 0.0f), 1);
    Send(InputKind::PointerUp, at, 0);
    Frame();
    EXPECT_FALSE(view.isPointerLocked);
}

}  // namespace

namespace {

TEST_F(CarouselTest, HiddenInMidSnapItTakesDragsAgainWhenShown) {
    ui::QUELMScrollView& view = Make(5);
    view.snapSpeed = 0.5f;
    SetRootX(-100.0f);
    Frame();
    const glm::vec2 at = PixelOf(*carousel.root);
    Tap(at);
    ASSERT_TRUE(view.isSnapping);
    carousel.root->SetActive(false);
    carousel.root->SetActive(true);
    Frame();
    EXPECT_FALSE(view.isSnapping);
    const float before = RootX();
    Send(InputKind::PointerDown, at);
    Frame();
    for (int i = 1; i <= 6; ++i) Move(at - glm::vec2(40.0f * i, 0.0f), 0);
    EXPECT_LT(RootX(), before - 100.0f) << "the drag moves it";
    Send(InputKind::PointerUp, at - glm::vec2(240.0f, 0.0f));
    Frame();
}

}  // namespace
