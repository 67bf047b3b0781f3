// The two list drawers: the button's label, presses ignored while moving, where the list stands open and
// closed, and the list view switched on only while the list overflows its scroll area.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "scroll_fixture.h"
#include "ui/kit/buttons.h"
#include "ui/scroll/oc_drawer.h"
#include "ui/scroll/scroll_size_fitter.h"

namespace {

using engine::RectTransform;

class ListDrawerTest : public scroll_testing::ScrollTest {
protected:
    // A scroll area 400 high whose list, `h` high, is the drawer.
    template <class Drawer>
    Drawer& Make(float h) {
        button = &kit::PlainButton(*screen, "Toggle", {});
        engine::RectOf(button->Owner()).anchoredPosition = {0, 700};
        RectTransform& area = HiddenWidget("Area", {900.0f, 400.0f});
        area.Owner().AddComponent<engine::Image>().color = glm::vec4(0.0f);
        area.Owner().AddComponent<engine::RectMask>();
        RectTransform& list = engine::MakeWidget(area.Owner(), "List");
        list.anchorMin = {0.0f, 1.0f};
        list.anchorMax = {1.0f, 1.0f};
        list.sizeDelta = {0.0f, h};
        view = &area.Owner().AddComponent<ui::ScrollViewMod0>();
        view->content = &list;
        view->viewPort = &area;
        Drawer& drawer = list.Owner().AddComponent<Drawer>();
        drawer.myScrollRect = &area;
        drawer.open_closeButton = button;
        drawer.speedOfTransit = 2400.0f;  // 40 a frame
        area.Owner().SetActive(true);
        Frames(2);
        return drawer;
    }
    // The caption, which its drop shadow repeats.
    std::string Label() const {
        std::vector<engine::Label*> labels;
        button->Owner().GetComponentsInChildren(labels);
        for (const engine::Label* label : labels) EXPECT_EQ(label->Text(), labels.front()->Text());
        return labels.empty() ? std::string() : labels.front()->Text();
    }
    void Press() { ASSERT_TRUE(button->Click()); }
    void Run(ui::ListDrawer& drawer) {
        for (int i = 0; i < 100 && drawer.isOnTransit; ++i) Frame();
        ASSERT_FALSE(drawer.isOnTransit);
    }
    bool Raycast() const { return view->Owner().Require<engine::Image>().raycastTarget; }

    engine::Button* button = nullptr;
    ui::ScrollViewMod0* view = nullptr;
};

TEST_F(ListDrawerTest, ItOpensAndClosesAndIgnoresPressesOnTheWay) {
    ui::OCDrawer& drawer = Make<ui::OCDrawer>(600);
    EXPECT_EQ(Label(), "Open");
    EXPECT_FALSE(view->Enabled());
    EXPECT_FALSE(Raycast());
    EXPECT_EQ(drawer.content->pivot, glm::vec2(0.0f));

    Press();
    EXPECT_EQ(Label(), "Close");
    EXPECT_TRUE(drawer.isOnTransit);
    EXPECT_EQ(drawer.content->pivot, glm::vec2(0.0f, 1.0f));
    Frames(3);
    const glm::vec2 moving = drawer.content->anchoredPosition;
    Press();  // ignored while it moves
    Frame();
    EXPECT_EQ(Label(), "Close");
    EXPECT_NEAR(drawer.content->anchoredPosition.y, moving.y - 40.0f, 1e-3f);
    Run(drawer);
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_EQ(drawer.content->anchoredPosition, glm::vec2(0.0f));
    EXPECT_TRUE(view->Enabled()) << "600 overflows the 400 of the area";
    EXPECT_TRUE(Raycast());

    Press();
    EXPECT_EQ(Label(), "Open");
    EXPECT_FALSE(view->Enabled());
    EXPECT_NEAR(drawer.content->anchoredPosition.y, -560.0f, 1e-3f) << "from -600, its first step taken at once";
    Run(drawer);
    EXPECT_FALSE(drawer.isOpen);
    EXPECT_EQ(drawer.content->anchoredPosition, glm::vec2(0.0f));
    EXPECT_EQ(drawer.content->pivot, glm::vec2(0.0f));
}

TEST_F(ListDrawerTest, OpenItSwitchesItsListViewWithTheListsLength) {
    ui::OCDrawer& drawer = Make<ui::OCDrawer>(200);
    Press();
    Run(drawer);
    EXPECT_FALSE(view->Enabled()) << "a list shorter than its area needs no list view";
    drawer.content->sizeDelta.y = 700;  // rows arrived
    Frames(2);
    EXPECT_TRUE(view->Enabled());
    EXPECT_TRUE(Raycast());
    drawer.content->anchoredPosition.y = 250;  // scrolled down
    drawer.content->sizeDelta.y = 300;         // rows removed
    Frames(2);
    EXPECT_FALSE(view->Enabled());
    EXPECT_FALSE(Raycast());
    EXPECT_EQ(drawer.content->anchoredPosition, glm::vec2(0.0f)) << "back to the list's start";
}

TEST_F(ListDrawerTest, TheSimplerDrawerSlidesUpToCloseAndAlwaysScrollsOpen) {
    ui::ScrollSizeFitter& drawer = Make<ui::ScrollSizeFitter>(200);
    Press();
    Run(drawer);
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_TRUE(view->Enabled()) << "on whenever open, however short";
    EXPECT_FALSE(Raycast()) << "its image's ray casting is left as it was";
    drawer.content->sizeDelta.y = 100;
    Frames(2);
    EXPECT_TRUE(view->Enabled()) << "a size change when still checks nothing";

    Press();
    EXPECT_NEAR(drawer.content->anchoredPosition.y, 40.0f, 1e-3f) << "it closes from where it hangs, at once";
    Frame();
    EXPECT_NEAR(drawer.content->anchoredPosition.y, 80.0f, 1e-3f);
    Run(drawer);
    EXPECT_FALSE(drawer.isOpen);
    EXPECT_FALSE(view->Enabled());
    EXPECT_EQ(drawer.content->pivot, glm::vec2(0.0f));
    EXPECT_EQ(drawer.content->anchoredPosition, glm::vec2(0.0f));
}

TEST_F(ListDrawerTest, HiddenInMidMoveItFinishesTheMoveAndAnswersAgain) {
    ui::OCDrawer& drawer = Make<ui::OCDrawer>(600);
    Press();
    Frames(3);
    drawer.Owner().Parent()->SetActive(false);
    EXPECT_FALSE(drawer.isOnTransit);
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_EQ(drawer.content->anchoredPosition, glm::vec2(0.0f));
    drawer.Owner().Parent()->SetActive(true);
    Press();
    EXPECT_TRUE(drawer.isOnTransit) << "the button answers: it closes";
    Run(drawer);
    EXPECT_FALSE(drawer.isOpen);
}

// Rows removed while the list moves: the move starts again from the list's new full length (closing the
// simpler drawer, from where it hangs towards the new length), and still ends where it should.
TEST_F(ListDrawerTest, RowsRemovedOnTheWayRestartTheMoveFromTheNewLength) {
    struct Case {
        bool simple;    // the simpler drawer
        bool closing;   // the move under test closes the drawer
        float restart;  // where the list stands again once the rows go
        float goal;
    };
    const Case cases[] = {
        {false, false, 300.0f, 0.0f},
        {false, true, -300.0f, 0.0f},
        {true, false, 300.0f, 0.0f},
        {true, true, 0.0f, 300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.simple ? "simpler drawer" : "drawer") << (c.closing ? " closing" : " opening"));
        ui::ListDrawer& drawer = c.simple ? static_cast<ui::ListDrawer&>(Make<ui::ScrollSizeFitter>(600))
                                          : static_cast<ui::ListDrawer&>(Make<ui::OCDrawer>(600));
        if (c.closing) {
            Press();
            Run(drawer);
        }
        Press();
        drawer.content->sizeDelta.y = 700;  // a row arrives: only recorded
        Frames(2);
        ASSERT_TRUE(drawer.isOnTransit);
        const float before = drawer.content->anchoredPosition.y;
        drawer.content->sizeDelta.y = 300;  // rows removed: not longer than the length recorded before
        bool restarted = false;
        for (int i = 0; i < 3 && !restarted; ++i) {
            Frame();
            const float y = drawer.content->anchoredPosition.y;
            restarted =
                std::abs(y - c.restart) <= 40.0f + 1e-3f && std::abs(y - c.goal) < std::abs(c.restart - c.goal) + 1e-3f;
        }
        EXPECT_TRUE(restarted) << "from " << before << " it stands at " << drawer.content->anchoredPosition.y;
        EXPECT_FALSE(drawer.dimensionChangedDuringTransitionAndRemovalOfElements);
        Run(drawer);
        EXPECT_EQ(drawer.isOpen, !c.closing);
        EXPECT_EQ(drawer.content->anchoredPosition, glm::vec2(0.0f));
        drawer.myScrollRect->Owner().SetActive(false);
        button->Owner().SetActive(false);
    }
}

}  // namespace
