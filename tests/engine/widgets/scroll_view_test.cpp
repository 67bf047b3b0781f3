// Scroll views: dragging, flinging, pulling past an end, the wheel, and bottom-anchored content.
#include "engine/widgets/layout_element.h"
#include "engine/widgets/widget_fixture.h"

namespace {
using namespace engine;
using platform::InputKind;
using testing_support::WidgetTest;

class ScrollViewTest : public WidgetTest {
protected:
    // Builds a view 1000 high over rows of 100, each recording its index when clicked. The frames
    // at the end lay the rows out, so callers can read sizes and positions at once.
    ScrollList MakeList(int rows, bool bottom = false) {
        ScrollList list = MakeScrollList(*screen, bottom);
        RectOf(list.view->Owner()).sizeDelta = {900, 1000};
        for (int i = 0; i < rows; ++i) {
            Button& row =
                MakeButton(list.content->Owner(), "Row " + std::to_string(i), {}, {}, "Row" + std::to_string(i));
            row.Owner().AddComponent<LayoutElement>().preferredHeight = 100;
            // The index is captured by value, as i changes with each turn of the loop.
            row.onClick.Add([this, i] { clicked.push_back(i); });
        }
        Frame();
        Frame();
        return list;
    }
    void Settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragScrollsTheListAndCancelsTheRowsClick) {
    ScrollList list = MakeList(30);
    EXPECT_EQ(list.content->Size().y, 3000);
    EXPECT_NEAR(list.view->NormalizedPosition().y, 1.0f, 1e-4f);
    const glm::vec2 at = PixelOf(list.view->Owner());
    Drag(at, at - glm::vec2(0, 400), 8);  // up by 400 pixels: the content follows
    EXPECT_TRUE(clicked.empty());
    EXPECT_GT(list.content->anchoredPosition.y, 380);
    EXPECT_GT(list.view->Velocity().y, 0.0f) << "let go while moving: it flings on";
    const float released = list.content->anchoredPosition.y;
    Settle(400);
    EXPECT_GT(list.content->anchoredPosition.y, released + 10);
    EXPECT_EQ(list.view->Velocity(), glm::vec2(0.0f));

    std::vector<glm::vec2> heard;
    // Added after the fling has died, so only the jump below is heard.
    list.view->onValueChanged.Add([&](glm::vec2 position) { heard.push_back(position); });
    list.view->SetNormalizedPosition({0, 0});  // the foot
    Frame();
    // The farthest offset is content less view: 3000 - 1000 = 2000.
    EXPECT_NEAR(list.content->anchoredPosition.y, 2000, 0.01f);
    EXPECT_EQ(heard.size(), 1u);
    // The view's centre is 500 below its top, so the tap lands 2000 + 500 = 2500 down the content,
    // where row 25 begins.
    Tap(PixelOf(list.view->Owner()));  // a still tap clicks the row under it
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], 25);
}

TEST_F(ScrollViewTest, PulledPastAnEndItGivesLessAndSpringsBack) {
    ScrollList list = MakeList(30);
    const glm::vec2 at = PixelOf(list.view->Owner());
    // The last argument keeps the finger down, so the pull is measured before the spring can act.
    Drag(at, at + glm::vec2(0, 400), 8, false);  // down from the top: past the end
    const float pulled = -list.content->anchoredPosition.y;
    EXPECT_GT(pulled, 20);
    EXPECT_LT(pulled, 300) << "the rubber band gives less than the finger moved";
    Send(InputKind::PointerUp, at + glm::vec2(0, 400));
    Settle();
    EXPECT_NEAR(list.content->anchoredPosition.y, 0, 0.5f);

    list.view->elastic = false;
    // Without elasticity the content is held at its end, so the drag leaves no offset.
    Drag(at, at + glm::vec2(0, 400), 8);
    EXPECT_NEAR(list.content->anchoredPosition.y, 0, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelScrollsAListAndIsNoPinchOverIt) {
    ScrollList list = MakeList(30);
    // The wheel goes to the list under the pointer, so the pointer has to be over it first.
    Send(InputKind::PointerMove, PixelOf(list.view->Owner()));
    platform::InputEvent wheel;
    wheel.kind = InputKind::Wheel;
    wheel.wheel = -3;  // down three notches
    input.Inject(wheel);
    Frame();
    EXPECT_NEAR(list.content->anchoredPosition.y, 180, 0.01f);
    EXPECT_EQ(input.PinchFactor(), 1.0f);
    // Three notches moved 180, or 60 each; ten back would move 600, but the offset stops at 0.
    wheel.wheel = 10;  // back up, and no further than the top
    input.Inject(wheel);
    Frame();
    EXPECT_NEAR(list.content->anchoredPosition.y, 0, 0.01f);
}

TEST_F(ScrollViewTest, BottomAnchoredContentStartsAtItsFootAndGrowsUp) {
    ScrollList chat = MakeList(3, true);
    glm::vec2 view[4], last[4];
    RectOf(chat.viewport->Owner()).CanvasCorners(view);
    // Corner 0 is the lower left. Three rows fill 300 of the view's 1000, so the empty room lies
    // above them.
    RectOf(*chat.content->Owner().Find("Row2")).CanvasCorners(last);
    EXPECT_NEAR(last[0].y, view[0].y, 0.01f) << "short content rests on the foot";
    // Twenty rows make 2000, twice the view, so the content now overflows; a normalized position
    // of 0 means its foot is still in view.
    for (int i = 3; i < 20; ++i) {
        Button& row = MakeButton(chat.content->Owner(), "Line", {}, {}, "Line");
        row.Owner().AddComponent<LayoutElement>().preferredHeight = 100;
    }
    Frame();
    Frame();
    EXPECT_NEAR(chat.view->NormalizedPosition().y, 0.0f, 1e-4f) << "still showing the newest line";
}

}  // namespace
