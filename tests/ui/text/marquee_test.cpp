// The scrolling label on real widgets and the stepped clock: a text that fits stands still, a wide one scrolls
// in two copies by the fixed step a frame, a hidden label remembers its text, and show and close always leave
// exactly one clean scroll or none.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/text/marquee_template.h"
#include "ui/text/marquee_text_effect.h"
#include "ui/text/marquee_text_manager1.h"

namespace {

// Drives the scrolling label through showing, wrapping, hiding and closing, and reads its state
// after a few stepped frames. A text wider than the background moves left in two copies that stay
// resetDis apart, and switchVector tells which of them leads, so the travel helper consults it
// before measuring. After a show the tests let frames pass before they read widths or positions,
// while the reset of the previous scroll is expected at once. Close must also forget the text, or
// showing the label again would bring it back.
constexpr const char* kShort = "Farm";
constexpr const char* kLong = "Upgrading the Stronghold of Varnholt to level 12, by order of the queen";

class MarqueeTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        marquee = &ui::MakeMarqueeLabel(canvas->Owner(), {420.0f, 80.0f});
        Frame();
    }
    engine::RectTransform& First() { return engine::RectOf(marquee->first->Owner()); }
    engine::RectTransform& Second() { return engine::RectOf(marquee->second->Owner()); }
    // The distance of one frame comes from the fixed step, not from a measured frame time, so it
    // stays the same for as long as speed does.
    float Step() { return marquee->speed * engine.Time().fixedDeltaTime; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The leading copy's travel over one frame.
    float TravelOfOneFrame() {
        // The copy is picked before the frame runs. If it wrapped during that frame it would jump
        // to the right and the result would turn negative, so call this shortly after a start or a
        // wrap, not close before the next one.
        engine::RectTransform& leading = marquee->switchVector ? Second() : First();
        const float before = leading.anchoredPosition.x;
        Frame();
        return before - leading.anchoredPosition.x;
    }

    ui::MarqueeTextManager1* marquee = nullptr;
};

TEST_F(MarqueeTest, AShortTextStandsStillAndAWideOneScrollsInTwoCopies) {
    marquee->ShowMarqueeString(kShort);
    Frames(4);
    EXPECT_LT(marquee->textWidth, marquee->bgWidth);
    EXPECT_EQ(First().anchoredPosition, glm::vec2(0.0f));
    EXPECT_FALSE(marquee->second->Owner().ActiveSelf());
    EXPECT_FALSE(marquee->marqueeCor.Running());

    marquee->ShowMarqueeString(kLong);
    Frames(3);
    EXPECT_GT(marquee->textWidth, marquee->bgWidth);
    // The gap belongs to the distance: a text 900 wide with a gap of 100 would repeat every 1000.
    EXPECT_FLOAT_EQ(marquee->resetDis, marquee->textWidth + marquee->marueeTextSpacing);
    EXPECT_TRUE(marquee->second->Owner().ActiveSelf());
    EXPECT_EQ(marquee->second->Text(), kLong);
    EXPECT_NEAR(TravelOfOneFrame(), Step(), 1e-3f);
    EXPECT_NEAR(Second().anchoredPosition.x - First().anchoredPosition.x, marquee->resetDis, 1e-3f);
}

TEST_F(MarqueeTest, TheLeadingCopyWrapsBehindTheOtherAndTheScrollGoesOn) {
    // Set before the show so that the wrap comes within fewer frames.
    marquee->speed = 600.0f;
    marquee->ShowMarqueeString(kLong);
    Frames(3);
    const float resetDis = marquee->resetDis;
    int frames = 0;
    // The frame limit turns a scroll that never wraps into a failed assertion instead of an
    // endless loop.
    while (!marquee->switchVector && frames < 2000) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(marquee->switchVector);
    // The second copy now leads from about the start; the first waits one copy's distance behind it.
    EXPECT_NEAR(First().anchoredPosition.x - Second().anchoredPosition.x, resetDis, 1e-2f);
    // The second copy started resetDis to the right, so it has covered that whole distance when it
    // takes the lead.
    EXPECT_LE(Second().anchoredPosition.x, 0.0f);
    EXPECT_NEAR(TravelOfOneFrame(), Step(), 1e-3f);
}

TEST_F(MarqueeTest, ATextExactlyAsWideAsTheBackgroundDoesNotScroll) {
    marquee->ShowMarqueeString(kLong);
    Frames(3);
    // The text's width is known only after the first show has been measured, so the label is
    // resized to it afterwards and the text shown again. Equal widths count as fitting: only a
    // strictly wider text scrolls.
    engine::RectOf(marquee->Owner()).sizeDelta.x = marquee->textWidth;
    marquee->ShowMarqueeString(kLong);
    Frames(4);
    EXPECT_FLOAT_EQ(marquee->textWidth, marquee->bgWidth);
    EXPECT_FALSE(marquee->marqueeCor.Running());
    EXPECT_FALSE(marquee->second->Owner().ActiveSelf());
    EXPECT_EQ(First().anchoredPosition, glm::vec2(0.0f));
}

TEST_F(MarqueeTest, AHiddenLabelScrollsItsTextOnceShown) {
    marquee->Owner().SetActive(false);
    // On an inactive label the call just stores the text: isAssigned is set, but the first copy
    // keeps its old text and no scroll runs until the label is switched on.
    marquee->ShowMarqueeString(kLong);
    Frames(3);
    EXPECT_TRUE(marquee->isAssigned);
    EXPECT_FALSE(marquee->marqueeCor.Running());
    EXPECT_NE(marquee->first->Text(), kLong);
    marquee->Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(marquee->first->Text(), kLong);
    EXPECT_NEAR(TravelOfOneFrame(), Step(), 1e-3f);
}

TEST_F(MarqueeTest, ShowingAgainWhileScrollingLeavesOneScrollAtTheSameSpeed) {
    marquee->ShowMarqueeString(kLong);
    Frames(20);
    marquee->ShowMarqueeString(std::string(kLong) + " and beyond");
    Frames(3);
    EXPECT_LT(First().anchoredPosition.x, 0.0f);  // restarted from the beginning
    // Three frames have passed since the second show, so a fresh scroll has moved less than three
    // steps, while one that carried on from the first 20 frames would be much further left.
    EXPECT_GT(First().anchoredPosition.x, -3.0f * Step());
    // A leftover scroll running beside the new one would move the copy two steps a frame.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(TravelOfOneFrame(), Step(), 1e-3f);
}

TEST_F(MarqueeTest, EveryShowStartsCleanAfterAScrollingText) {
    struct Case {
        const char* name;
        const char* next;
        bool wrapFirst;  // show the next text while the second copy leads
    };
    const Case cases[] = {
        {"a short text after a long one", kShort, false},
        {"a long text while the second copy leads", kLong, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marquee->speed = 600.0f;
        marquee->ShowMarqueeString(kLong);
        Frames(3);
        // Without wrapFirst the loop ends at once and the first copy still leads when the next
        // text arrives.
        for (int i = 0; c.wrapFirst && !marquee->switchVector && i < 2000; ++i) Frame();
        marquee->ShowMarqueeString(c.next);
        // Checked before any frame runs: the show itself must hide the second copy and give the
        // lead back to the first, whatever the last scroll left behind.
        EXPECT_FALSE(marquee->switchVector);
        EXPECT_FALSE(marquee->second->Owner().ActiveSelf());
        Frames(3);
        EXPECT_EQ(marquee->first->Text(), c.next);
        // Comparing pointers is enough here, since the table stores the constant kShort itself.
        if (c.next == kShort) {
            EXPECT_FALSE(marquee->second->Owner().ActiveSelf());
            EXPECT_EQ(First().anchoredPosition, glm::vec2(0.0f));
        } else {
            // The difference is positive only if the second copy trails again; with the order left
            // from the wrap it would be minus resetDis.
            EXPECT_NEAR(Second().anchoredPosition.x - First().anchoredPosition.x, marquee->resetDis, 1e-3f);
        }
        marquee->CloseMarqueeString();
    }
}

TEST_F(MarqueeTest, CloseLeavesBothCopiesHiddenEmptyAtTheStartAndStill) {
    marquee->ShowMarqueeString(kLong);
    Frames(20);
    marquee->CloseMarqueeString();
    for (engine::RectTransform* copy : {&First(), &Second()}) {
        EXPECT_FALSE(copy->Owner().ActiveSelf());
        EXPECT_EQ(copy->anchoredPosition, glm::vec2(0.0f));
        EXPECT_EQ(copy->Owner().Require<engine::Label>().Text(), "");
    }
    EXPECT_FALSE(marquee->marqueeCor.Running());
    EXPECT_FALSE(marquee->isAssigned);
    // The stored text has to go as well, because switching the label on starts whatever is still
    // assigned.
    EXPECT_EQ(marquee->toShowstring, "");
    Frames(3);
    EXPECT_EQ(First().anchoredPosition, glm::vec2(0.0f));
    // Shown again later, it has nothing to bring back.
    marquee->Owner().SetActive(false);
    marquee->Owner().SetActive(true);
    Frames(3);
    EXPECT_FALSE(marquee->first->Owner().ActiveSelf());
}

TEST_F(MarqueeTest, AMarqueeThatLostItsCopiesIsLoggedNotAFault) {
    // The second copy is destroyed at once, so the show below already runs without it.
    engine.GetWorld().DestroyImmediate(marquee->second->Owner());
    marquee->ShowMarqueeString(kLong);
    Frames(3);
    EXPECT_TRUE(marquee->isAssigned);  // the fixture fails on any fault
}

TEST_F(MarqueeTest, TheSimplerEffectScrollsByItsSetSizes) {
    ui::MarqueeTextEffect& effect = ui::MakeMarqueeEffectLabel(canvas->Owner(), {420.0f, 80.0f});
    Frame();
    effect.ShowMarqueeString(kLong);
    Frames(3);
    EXPECT_FLOAT_EQ(effect.bgWidth, 420.0f);
    EXPECT_GT(effect.textWidth, effect.bgWidth);
    engine::RectTransform& first = engine::RectOf(effect.first->Owner());
    const float before = first.anchoredPosition.x;
    Frame();
    EXPECT_NEAR(before - first.anchoredPosition.x, effect.speed * engine.Time().fixedDeltaTime, 1e-3f);
    // With the first copy leading, the first argument comes back.
    EXPECT_EQ(effect.CurrentFirst({1, 0}, {2, 0}), glm::vec2(1, 0));
}

}  // namespace
