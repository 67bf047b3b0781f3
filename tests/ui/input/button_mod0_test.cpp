// The 2D tap button as a finger meets it: a tap clicks once, a swipe past a tenth of the screen's width does
// not, a cancelled touch that stayed put still clicks, and a button hidden mid-press returns to rest.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/button_mod0.h"

namespace {

using platform::InputKind;

// Puts one ButtonMod0 on a 600 by 300 row and plays touches on it, counting how often its action
// runs. SetUp builds the row, lets a frame pass and stores the pixel at its centre, and Swipe
// plays a full gesture from there. The tests share the clicks counter, the tint of the target
// image and clickTrigger as their evidence of a click and of a return to rest.
class ButtonMod0Test : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& object = engine::MakeWidget(canvas->Owner(), "Row", {600.0f, 300.0f}).Owner();
        engine::MakeImage(object, {}, glm::vec4(0.4f, 0.3f, 0.2f, 1.0f), "Background");
        // The row has an image of its own besides the child made above, so a test can tell which
        // one the button picks for its tint.
        object.AddComponent<engine::Image>();
        button = &object.AddComponent<ui::ButtonMod0>();
        button->onClickColor = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
        button->onClickFunctions.Add([this] { ++clicks; });
        Frame();
        at = PixelOf(object);
    }
    // Down at the button's centre, a move, then an up (or a cancel) `offset` pixels away.
    void Swipe(glm::vec2 offset, InputKind end = InputKind::PointerUp) {
        Send(InputKind::PointerDown, at);
        Frame();
        Send(InputKind::PointerMove, at + offset);
        Frame();
        Send(end, at + offset);
        Frame();
        Frame();
    }
    engine::Image& Tinted() { return button->targetGraphic.Get(); }

    ui::ButtonMod0* button = nullptr;
    glm::vec2 at{0.0f};
    int clicks = 0;
};

TEST_F(ButtonMod0Test, ClicksOnlyWhenLiftedWithinATenthOfTheScreenWidth) {
    // A tenth of the 1080 pixel width.
    EXPECT_FLOAT_EQ(button->finalTolerance, 108.0f);
    struct Case {
        glm::vec2 offset;
        InputKind end;
        int clicks;
    };
    // The limit is exclusive: 107 clicks and 108 does not. Distance counts in both directions
    // together, so 60 by 60 is about 85 pixels and passes. The sideways offsets stay within the
    // row's half width of 300, so it is the distance that refuses the click and not leaving the
    // row.
    const Case cases[] = {
        {{0.0f, 0.0f}, InputKind::PointerUp, 1},       {{107.0f, 0.0f}, InputKind::PointerUp, 1},
        {{108.0f, 0.0f}, InputKind::PointerUp, 0},     {{0.0f, -150.0f}, InputKind::PointerUp, 0},
        {{60.0f, 60.0f}, InputKind::PointerCancel, 1}, {{200.0f, 0.0f}, InputKind::PointerCancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        clicks = 0;
        Swipe(c.offset, c.end);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button->clickTrigger);
        EXPECT_EQ(Tinted().tint, button->defaultColor);
    }
}

TEST_F(ButtonMod0Test, APressTintsItsOwnImageAndASecondFingerChangesNothing) {
    ASSERT_EQ(button->targetGraphic.TryGet(), button->Owner().GetComponent<engine::Image>());
    Send(InputKind::PointerDown, at);
    Frame();
    EXPECT_TRUE(button->clickTrigger);
    EXPECT_EQ(Tinted().tint, button->onClickColor);
    EXPECT_EQ(Tinted().color, glm::vec4(1.0f));  // the image's own colour is left alone
    const glm::vec2 first = button->initialPosition;
    // The last argument is the finger's number, 0 when left out. This second finger lands on the
    // same row, yet neither the start position nor the click count may follow it.
    Send(InputKind::PointerDown, at + glm::vec2(50.0f, 0.0f), 1);
    Frame();
    EXPECT_EQ(button->initialPosition, first);
    Send(InputKind::PointerUp, at + glm::vec2(50.0f, 0.0f), 1);
    Frame();
    EXPECT_EQ(clicks, 0);  // the followed finger is still down
    Send(InputKind::PointerUp, at);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonMod0Test, HiddenBeforeTheReleaseItReturnsToRestWithoutAClick) {
    Send(InputKind::PointerDown, at);
    Frame();
    // Hidden with no frame in between, so the release is sent while the row is already inactive.
    button->Owner().SetActive(false);
    Send(InputKind::PointerUp, at);
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->clickTrigger);
    EXPECT_EQ(Tinted().tint, button->defaultColor);
    button->Owner().SetActive(true);
    Frame();
    // Exactly one click here shows that the interrupted press left nothing behind.
    Swipe({0.0f, 0.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonMod0Test, AClickByCodeRunsTheActionsAndACopyKeepsThemAtRest) {
    button->OnPointerClick();
    EXPECT_EQ(clicks, 1);
    Send(InputKind::PointerDown, at);
    Frame();
    // Copied in the middle of a press: the copy takes the actions, which raise the same counter,
    // but not the pressed state. The original's own press carries on and brings the count to 3.
    ui::ButtonMod0 copy(*button);
    EXPECT_FALSE(copy.clickTrigger);
    copy.ClickEvent();
    EXPECT_EQ(clicks, 2);
    Send(InputKind::PointerUp, at);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 3);
}

}  // namespace
