// The springy list as a finger meets it: how far a drag may take it, how it settles back, the bar in step both
// ways, the refill hook, and the list template's rows, which a drag never clicks.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_element.h"
#include "scroll_fixture.h"
#include "ui/scroll/scroll_list_template.h"
#include "ui/scroll/scroll_view_mod0.h"

namespace {

using engine::RectTransform;
using ui::ScrollViewMod0;

// Puts touches and bar moves into a list and reads back the content's anchoredPosition.y, which is
// 0 at the top and grows as later rows come into view. A list taller than its view rests between 0
// and ch - vh, a shorter one at 0. A springy list may be dragged past those ends and settles over
// later frames once let go. List and bar move each other, so the tests also check that neither
// sets off the other by mistake. Input is sent first and takes effect in the frame that follows.
class ScrollViewMod0Test : public scroll_testing::ScrollTest {
protected:
    // A view port 400 high holding a content of height `ch`, anchored at its top.
    ScrollViewMod0& View(float ch, bool springy = true, bool bar = false) {
        RectTransform& port = engine::MakeWidget(*screen, "Port", {900.0f, 400.0f});
        port.Owner().AddComponent<engine::Image>().color = glm::vec4(0.0f);
        port.Owner().AddComponent<engine::RectMask>();
        RectTransform& content = engine::MakeWidget(port.Owner(), "Content");
        // Anchors and pivot on the top edge make sizeDelta.y the height itself, and y 0 means that
        // the tops of content and port meet. A positive y lifts the content.
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.pivot = {0.5f, 1.0f};
        content.sizeDelta = {0.0f, ch};
        auto& view = port.Owner().AddComponent<ScrollViewMod0>();
        view.content = &content;
        view.viewPort = &port;
        view.isSpringy = springy;
        if (bar) {
            view.verticalScroll = &engine::MakeScrollbar(*screen);
            // The port reaches 450 to either side of its centre, so a bar centred at 500 stays
            // clear of touches at the middle of the list.
            engine::RectOf(view.verticalScroll->Owner()).anchoredPosition.x = 500.0f;  // beside the view port
        }
        // The fields are filled in before these frames run, and a test may read the bar's size as
        // soon as the view is returned.
        Frames(2);
        return view;
    }
    float Y(const ScrollViewMod0& view) const { return view.content->anchoredPosition.y; }
    glm::vec2 Centre(const ScrollViewMod0& view) { return PixelOf(view.Owner()); }
};

TEST_F(ScrollViewMod0Test, ADragReachesNoFurtherThanItsRangeAllows) {
    struct Case {
        float ch;
        bool springy;
        float fingerUp;  // pixels: up shows rows further down
        float y;
    };
    const Case cases[] = {
        {1000, true, -800, -200},                        // down past the top: half the view
        {1000, true, 800, 800},                          // up past the foot: ch - vh/2
        {200, true, 800, 100},                           // a short list: up by half its own height
        {200, true, -800, -100},                         // and down by half the difference
        {1000, true, 150, 150},                          // inside the range: the finger's own distance
        {1000, false, 800, 600},                         // not springy: never past ch - vh
        {1000, false, -800, 0},   {200, false, 300, 0},  // shorter than its view: it stays at 0
    };
    for (const Case& c : cases) {
        ScrollViewMod0& view = View(c.ch, c.springy);
        Send(platform::InputKind::PointerDown, Centre(view));
        Frame();
        for (int i = 1; i <= 8; ++i) {
            // Pixel y grows downwards, so subtracting moves the finger up. With fingerUp 800, each
            // of the eight steps is 100 pixels.
            Send(platform::InputKind::PointerMove, Centre(view) - glm::vec2(0, c.fingerUp * i / 8.0f));
            Frame();
        }
        // Read while the finger is still down, because a springy list starts back as soon as it is
        // let go.
        EXPECT_FLOAT_EQ(Y(view), c.y) << "ch " << c.ch << " springy " << c.springy << " by " << c.fingerUp;
        EXPECT_TRUE(view.isDrag);
        Send(platform::InputKind::PointerUp, Centre(view) - glm::vec2(0, c.fingerUp));
        Frame();
        EXPECT_FALSE(view.isDrag);
        if (!c.springy) EXPECT_FALSE(view.Settling()) << "a list that is not springy starts no settling";
        // Each case builds its view in the same place, so the old one is hidden before the next
        // receives touches.
        view.Owner().SetActive(false);
    }
}

TEST_F(ScrollViewMod0Test, LetGoOutsideItsRangeItEasesBackAndEndsExactlyAtTheEnd) {
    struct Case {
        float ch;
        float fingerUp;
        float end;
    };
    // The distances lie outside the resting range but within the reach of a drag: with ch 1000,
    // 700 is past the foot at 600 and short of the drag limit of 800.
    const Case cases[] = {{1000, -150, 0}, {1000, 700, 600}, {200, 90, 0}, {200, -90, 0}};
    for (const Case& c : cases) {
        ScrollViewMod0& view = View(c.ch);
        DragBy(Centre(view), {0, -c.fingerUp});
        ASSERT_TRUE(view.Settling()) << c.ch << " " << c.fingerUp;
        float before = Y(view);
        Frame();
        // Comparing distances to the end serves both directions, 700 falling to 600 as well as
        // -150 rising to 0.
        EXPECT_LT(std::abs(Y(view) - c.end), std::abs(before - c.end)) << "it eases towards its end";
        Frames(90);
        EXPECT_FALSE(view.Settling()) << "the settling ends, at the foot too";
        // An exact comparison, since the last step places the list on its end and does not leave
        // it merely close.
        EXPECT_EQ(Y(view), c.end);
        view.Owner().SetActive(false);
    }
    // The top end stops within 0.02 and then stands exactly at 0.
    ScrollViewMod0& view = View(1000);
    view.content->anchoredPosition.y = -0.03f;
    view.SnapBack2Back();
    // The call takes its first step itself, before a frame has run, and halves the distance: -0.03
    // becomes -0.015. That is within 0.02, so the next frame writes 0 and ends the settling.
    EXPECT_NEAR(Y(view), -0.015f, 1e-5f);
    Frame();
    EXPECT_EQ(Y(view), 0.0f);
    EXPECT_FALSE(view.Settling());
}

TEST_F(ScrollViewMod0Test, ResetScrollBarSettlesTwoFramesLaterAndOnlyWhileShown) {
    ScrollViewMod0& view = View(1000);
    view.content->anchoredPosition.y = 900;  // a refill left it past the new foot
    view.ResetScrollBar();
    Frame();
    // The first frame must leave the list alone; the move begins in the second.
    EXPECT_EQ(Y(view), 900);
    Frame();
    EXPECT_LT(Y(view), 900);
    Frames(60);
    EXPECT_EQ(Y(view), 600) << "back into range, not to the top";

    view.content->anchoredPosition.y = 900;
    view.Owner().SetActive(false);
    // A request made while the list is hidden is dropped, not kept for later: ten frames after it
    // is shown again, y is still 900.
    view.ResetScrollBar();
    view.Owner().SetActive(true);
    Frames(10);
    EXPECT_EQ(Y(view), 900);
}

TEST_F(ScrollViewMod0Test, TheBarFollowsTheListAndTheListTheBar) {
    ScrollViewMod0& view = View(1000, true, true);
    engine::Scrollbar& bar = *view.verticalScroll;
    int heard = 0;
    // Counts the bar's own change events. If the list's writes raised them, the bar would answer
    // by moving the list under the finger.
    bar.onValueChanged.Add([&](float) { ++heard; });
    // The handle's size is the visible share of the content, 400 / 1000.
    EXPECT_FLOAT_EQ(bar.Size(), 0.4f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f) << "at the top, the handle stands at the top";
    Send(platform::InputKind::PointerDown, Centre(view));
    Frame();
    for (int i = 1; i <= 6; ++i) {
        Send(platform::InputKind::PointerMove, Centre(view) - glm::vec2(0, 50.0f * i));
        Frame();
    }
    // The bar runs from 1 at the top to 0 at the foot, so its value is 1 - y / (ch - vh), here 1 -
    // 300 / 600.
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);  // y 300 of 600
    EXPECT_FALSE(view.Settling()) << "setting the bar from the list starts no settling in mid-drag";
    EXPECT_EQ(heard, 0);
    Send(platform::InputKind::PointerUp, Centre(view) - glm::vec2(0, 300));
    Frame();

    bar.SetValue(0.25f);  // the handle dragged three quarters of the way down
    // The same rule turned round: (1 - 0.25) * 600 = 450.
    EXPECT_FLOAT_EQ(Y(view), 450.0f);

    struct Case {
        float ch;
        float size;
        float value;
    };
    // The size is 400 / ch but no more than 1: a height of 200 would give 2, while 800 gives 0.5.
    // At height 400 the range ch - vh is 0, and the handle must still stand at the top.
    for (const Case& c : {Case{400, 1, 1}, Case{200, 1, 1}, Case{800, 0.5f, 1}}) {
        view.content->sizeDelta.y = c.ch;
        view.content->anchoredPosition.y = 0;
        Frame();
        view.UpdateScrollBarToContent();
        EXPECT_FLOAT_EQ(bar.Size(), c.size) << c.ch;
        EXPECT_FLOAT_EQ(bar.Value(), c.value) << c.ch << ": a list as high as its view has value 0, no division";
    }
}

TEST_F(ScrollViewMod0Test, HiddenOrSwitchedOffItStopsSettling) {
    ScrollViewMod0& view = View(1000);
    view.content->anchoredPosition.y = -300;
    view.SnapBack2Back();
    ASSERT_TRUE(view.Settling());
    view.SetEnabled(false);
    EXPECT_FALSE(view.Settling());
    // Switching the view off leaves the list part of the way back instead of sending it to 0, and
    // no later frame may carry on the settling.
    const float stopped = Y(view);
    Frames(5);
    EXPECT_EQ(Y(view), stopped);
}

TEST_F(ScrollViewMod0Test, TheTemplatesRowsClickOnATapButNeverOnADrag) {
    ui::ScrollViewParts list = ui::MakeScrollViewMod0(*screen, "No letters yet.");
    RectTransform& root = engine::RectOf(*list.root);
    // With both anchors on one point, sizeDelta is the list's real size and not a difference from
    // its parent's.
    root.anchorMin = root.anchorMax = {0.5f, 0.5f};
    root.sizeDelta = {900.0f, 1000.0f};
    std::vector<int> clicked;
    for (int i = 0; i < 30; ++i) {
        engine::Button& row = engine::MakeButton(*list.rows, "Letter " + std::to_string(i));
        row.Owner().AddComponent<engine::LayoutElement>().preferredHeight = 100;
        // The index is captured by value because each row needs its own; the vector is captured by
        // reference and must outlive the clicks.
        row.onClick.Add([&clicked, i] { clicked.push_back(i); });
    }
    Frames(3);
    EXPECT_FALSE(list.root->Find("EmptyLine")->ActiveSelf());
    const float ch = list.view->content->Size().y;
    const float vh = list.view->viewPort->Size().y;
    EXPECT_NEAR(list.bar->Size(), vh / ch, 1e-4f) << "the bar learnt the rows' height";

    const glm::vec2 at = PixelOf(list.view->Owner());
    // The press and the release both land on the rows, so only the movement in between tells this
    // from a tap.
    DragBy(at, {0, -500});
    EXPECT_TRUE(clicked.empty());
    EXPECT_FLOAT_EQ(list.view->content->anchoredPosition.y, 500.0f);
    Tap(at);
    ASSERT_EQ(clicked.size(), 1u);
    // The tapped point lies 500 + vh / 2 below the content's top. Taking off the gap above the
    // first row and dividing by one row plus one gap gives the index: were vh 1000 and the gap 10,
    // 990 / 110 would give row 9.
    const int under = static_cast<int>((500.0f + vh / 2.0f - kit::theme::kRowGap) / (100.0f + kit::theme::kRowGap));
    EXPECT_EQ(clicked[0], under);
}

}  // namespace

namespace {

TEST_F(ScrollViewMod0Test, ACopiedListFollowsOnlyItsOwnBar) {
    ui::ScrollViewParts list = ui::MakeScrollViewMod0(*screen, {}, kit::theme::kRowGap, 0.0f);
    RectTransform& root = engine::RectOf(*list.root);
    root.anchorMin = root.anchorMax = {0.5f, 0.5f};
    root.sizeDelta = {900.0f, 600.0f};
    for (int i = 0; i < 20; ++i) {
        engine::MakeButton(*list.rows, "Row").Owner().AddComponent<engine::LayoutElement>().preferredHeight = 100;
    }
    Frames(2);
    engine::Object& copy = engine::Instantiate(*list.root, screen);
    Frames(2);
    auto& copied = copy.Find("Viewport")->Require<ScrollViewMod0>();
    // Makes sure that the lookup reached the copy's own view, or the checks below would compare a
    // list with itself.
    ASSERT_NE(&copied, list.view.TryGet());
    copied.verticalScroll->SetValue(0.0f);  // the copy's handle dragged to the foot
    EXPECT_GT(copied.content->anchoredPosition.y, 0.0f);
    EXPECT_EQ(list.view->content->anchoredPosition.y, 0.0f);
    // The copy stays at its foot while the first list goes to the middle of its range, so
    // different positions show that neither bar drives the other list.
    list.bar->SetValue(0.5f);
    EXPECT_GT(list.view->content->anchoredPosition.y, 0.0f);
    EXPECT_NE(list.view->content->anchoredPosition.y, copied.content->anchoredPosition.y);
}

}  // namespace
