// The effects that dress popups, icons and forms, on real widgets and the stepped clock: the popup's scale-in
// and scale-out (also with game time frozen), the pop, the breathing scale, the blinking resource icon, the
// settings cog's spin, and the resets on show and hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/effects/copy_rect_size_to_rect_size.h"
#include "ui/effects/plop_appear.h"
#include "ui/effects/pseudo_scaler_image.h"
#include "ui/effects/reset_input_field_on_disable.h"
#include "ui/effects/reset_input_fields_util.h"
#include "ui/effects/reset_position_on_enable.h"
#include "ui/effects/resource_alpha_switcher.h"
#include "ui/effects/scale_from_zero_trigger.h"
#include "ui/effects/scale_ping_pong.h"
#include "ui/effects/settings_ui.h"

namespace {

// Drives the effects through their public fields and calls, steps frames, and then reads scale,
// colour, rotation, position or text from the widgets. An effect that starts on enable is set up
// on an inactive popup and started by activating it; others are started by a direct call. RunUntil
// carries the scale tests to their end and keeps the peak, which a check of the final scale alone
// would miss. Several checks follow SetActive with no frame between, so they pin what enabling or
// disabling does by itself.
class PopupEffectsTest : public testing_support::WidgetTest {
protected:
    // Pass false when fields must be set before the component is enabled: the caller adds and
    // fills it, then activates the popup.
    engine::RectTransform& Popup(bool active = true) {
        engine::RectTransform& popup = engine::MakeWidget(canvas->Owner(), "Popup", {900.0f, 600.0f});
        popup.Owner().SetActive(active);
        return popup;
    }
    // Runs frames until `done` or a bound, and gives the largest x scale seen on the way.
    template <class Done>
    float RunUntil(const engine::RectTransform& rect, Done done, int limit = 600) {
        float largest = rect.scale.x;
        // Running out of frames ends the loop without failing, so callers check the end state
        // themselves. At 60 frames a second the default of 600 allows ten seconds.
        for (int i = 0; i < limit && !done(); ++i) {
            Frame();
            largest = std::max(largest, rect.scale.x);
        }
        return largest;
    }
};

TEST_F(PopupEffectsTest, APopupScalesInPastFullSizeAndSettlesExactlyEvenWithGameTimeFrozen) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::RectTransform& popup = Popup(false);
        auto& trigger = popup.Owner().AddComponent<ui::ScaleFromZeroTrigger>();
        trigger.playOnEnable = true;
        trigger.heartBeatMagnitude = 1.15f;
        // At a time scale of 0 game time stands still, so the second pass can end only if the
        // transition runs on unscaled time.
        engine.Time().timeScale = timeScale;
        popup.Owner().SetActive(true);
        EXPECT_TRUE(trigger.IsOnTransit());
        // No frame has run since the activation, so enabling must already have shrunk the popup;
        // otherwise it could show at full size first.
        EXPECT_LT(popup.scale.x, 0.5f);
        const float largest = RunUntil(popup, [&] { return !trigger.IsOnTransit(); });
        EXPECT_FALSE(trigger.IsOnTransit());
        // The bound sits below the 1.15 peak because frames sample the curve at separate instants
        // and may step over its top.
        EXPECT_GT(largest, 1.1f);
        EXPECT_EQ(popup.scale, glm::vec3(1.0f));
        engine.Time().timeScale = 1.0f;
    }
}

TEST_F(PopupEffectsTest, TheScaleOutHidesThePopupOnlyWhenAskedTo) {
    for (bool ignoreDisable : {false, true}) {
        SCOPED_TRACE(ignoreDisable);
        engine::RectTransform& popup = Popup();
        auto& trigger = popup.Owner().AddComponent<ui::ScaleFromZeroTrigger>();
        trigger.ignoreDisable = ignoreDisable;
        Frame();
        trigger.PlayReverse();
        RunUntil(popup, [&] { return !trigger.IsOnTransit(); });
        EXPECT_FALSE(trigger.IsOnTransit());
        EXPECT_EQ(popup.scale, glm::vec3(0.0f));
        // With ignoreDisable true the popup ends inactive; with false it stays active at scale
        // zero.
        EXPECT_EQ(popup.Owner().ActiveSelf(), !ignoreDisable);
    }
}

TEST_F(PopupEffectsTest, ClosingDuringTheScaleInStillEnds) {
    engine::RectTransform& popup = Popup();
    auto& trigger = popup.Owner().AddComponent<ui::ScaleFromZeroTrigger>();
    trigger.ignoreDisable = true;
    trigger.PlayAnimation();
    Frame();
    Frame();
    // The close arrives two frames into the scale-in, so it has to take over from a transition
    // that is still running.
    trigger.SetOff();
    RunUntil(popup, [&] { return !trigger.IsOnTransit(); });
    EXPECT_FALSE(trigger.IsOnTransit());
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST_F(PopupEffectsTest, HidingStopsTheScaleWhereItIs) {
    engine::RectTransform& popup = Popup();
    auto& trigger = popup.Owner().AddComponent<ui::ScaleFromZeroTrigger>();
    trigger.PlayAnimation();
    Frame();
    popup.Owner().SetActive(false);
    const glm::vec3 stopped = popup.scale;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(popup.scale, stopped);
    // Hiding leaves isTransitioning set although the scale has stopped, so the field alone does
    // not prove that anything is moving.
    EXPECT_TRUE(trigger.isTransitioning);
}

TEST_F(PopupEffectsTest, APlopPassesItsHeartBeatAndEndsAtFullSize) {
    engine::RectTransform& badge = Popup(false);
    auto& plop = badge.Owner().AddComponent<ui::PlopAppear>();
    badge.Owner().SetActive(true);
    EXPECT_LT(badge.scale.x, 0.2f);
    // The stop condition is exact: a plop that ended near 1 but not on it would run to the frame
    // limit and fail below.
    const float largest = RunUntil(badge, [&] { return badge.scale == glm::vec3(1.0f); });
    EXPECT_GE(largest, plop.heartBeatScale);
    EXPECT_EQ(badge.scale, glm::vec3(1.0f));
}

TEST_F(PopupEffectsTest, ABreathingScaleStaysInItsRangeAndIsWholeWhenHidden) {
    engine::RectTransform& icon = Popup();
    auto& breath = icon.Owner().AddComponent<ui::ScalePingPong>();
    breath.speed = 3.0f;
    for (int i = 0; i < 90; ++i) {
        Frame();
        EXPECT_GE(icon.scale.x, breath.min - 1e-5f);
        EXPECT_LE(icon.scale.x, breath.max + 1e-5f);
        EXPECT_EQ(icon.scale.z, 1.0f);
    }
    // The reset must come from the disable itself, since no frame runs before the check.
    icon.Owner().SetActive(false);
    EXPECT_EQ(icon.scale, glm::vec3(1.0f));
}

TEST_F(PopupEffectsTest, AnExhaustedResourceBlinksAndAStockedOneTurnsWhite) {
    engine::Object& bar = canvas->Owner().AddChild("ResourceBar");
    auto& switcher = bar.AddComponent<ui::ResourceAlphaSwitcher>();
    switcher.color1 = {1.0f, 1.0f, 1.0f, 1.0f};
    switcher.color2 = {1.0f, 0.2f, 0.2f, 0.3f};
    // Five entries make 0 to 4 the valid resource numbers, which puts the 7 used at the end
    // outside the list.
    for (int i = 0; i < 5; ++i) switcher.resourceImageLists.push_back({&engine::MakeColorRect(bar, glm::vec4(1.0f))});
    auto image = [&](int resource) -> engine::Image& {
        return *switcher.resourceImageLists[static_cast<std::size_t>(resource)].resourceImage;
    };
    struct Case {
        std::int64_t stock;
        bool blinks;
    };
    // Zero and below count as exhausted, and 1 is the smallest stock that does not. The stocked
    // cases follow the blinking ones, so they also show that a running blink stops and the colour
    // is restored.
    for (const Case& c : {Case{0, true}, Case{-40, true}, Case{1, false}, Case{1'234'567, false}}) {
        SCOPED_TRACE(c.stock);
        switcher.CheckFinishStatus(c.stock, ui::ResourceAlphaSwitcher::Stone);
        float lowestAlpha = 1.0f;
        for (int i = 0; i < 40; ++i) {
            Frame();
            lowestAlpha = std::min(lowestAlpha, image(ui::ResourceAlphaSwitcher::Stone).color.a);
            EXPECT_EQ(image(ui::ResourceAlphaSwitcher::Food).color, glm::vec4(1.0f));
        }
        if (c.blinks) {
            // The bound lies between the two colours' alphas, 1 and 0.3, so the icon must have
            // moved well towards color2.
            EXPECT_LT(lowestAlpha, 0.5f);
        } else {
            EXPECT_EQ(image(ui::ResourceAlphaSwitcher::Stone).color, glm::vec4(1.0f));
        }
    }
    switcher.CheckFinishStatus(0, 7);  // no such icon: logged, nothing marked
    Frame();
}

TEST_F(PopupEffectsTest, ASecondTapRestartsTheCogAtFullSpeed) {
    engine::RectTransform& cog = Popup();
    auto& settings = canvas->Owner().AddComponent<ui::SettingsUI>();
    settings.settingsImage = cog;
    settings.initialVelocity = 600.0f;
    settings.deacceleration = 600.0f;
    auto turnOfOneFrame = [&] {
        const float before = cog.rotation.z;
        Frame();
        // Adding 360 before the remainder keeps a turn across the wrap positive: from 355 to 5
        // degrees gives -350 + 360 = 10.
        return std::fmod(cog.rotation.z - before + 360.0f, 360.0f);
    };
    settings.OnClickSettingsButton();
    const float first = cog.rotation.z;
    EXPECT_NEAR(first, 600.0f / 60.0f, 0.5f);  // the first turn comes with the tap
    // Losing 600 degrees per second each second, the cog is down to about 200 after forty frames,
    // or some 3.3 degrees a frame against 10 at full speed.
    for (int i = 0; i < 40; ++i) Frame();
    const float slowed = turnOfOneFrame();
    settings.OnClickSettingsButton();
    const float restarted = turnOfOneFrame();
    EXPECT_GT(restarted, slowed + 3.0f);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(turnOfOneFrame(), 0.0f, 1e-4f);  // stopped
}

TEST_F(PopupEffectsTest, FormsAndContentAreResetOnShowAndHide) {
    engine::Object& form = canvas->Owner().AddChild("Form");
    engine::InputField& name = engine::MakeInputField(form, "Name");
    engine::InputField& mail = engine::MakeInputField(form, "Mail");
    name.Owner().AddComponent<ui::ResetInputFieldOnDisable>();
    // The list holds an empty handle too, which the reset has to pass over.
    form.AddComponent<ui::ResetInputFieldsUtil>().inputFieldsList = {mail, engine::Handle<engine::InputField>()};
    engine::RectTransform& content = engine::MakeWidget(form, "Content");
    // Set before the component is added, so this is the position it takes as home; the later 900
    // and -300 must not replace it.
    content.anchoredPosition = {0.0f, 120.0f};
    auto& reset = content.Owner().AddComponent<ui::ResetPositionOnEnable>();
    Frame();
    name.SetText("Aldric");
    mail.SetText("aldric@varnholt.test");
    content.anchoredPosition = {0.0f, 900.0f};
    form.SetActive(false);
    // Only the first field carries the clear-on-disable component. The second keeps its text until
    // the form is shown again.
    EXPECT_EQ(name.Text(), "");
    EXPECT_EQ(mail.Text(), "aldric@varnholt.test");
    form.SetActive(true);
    EXPECT_EQ(mail.Text(), "");
    EXPECT_EQ(content.anchoredPosition, glm::vec2(0.0f, 120.0f));
    content.anchoredPosition = {0.0f, -300.0f};
    reset.ResetPositionContent();
    EXPECT_EQ(content.anchoredPosition, glm::vec2(0.0f, 120.0f));
}

TEST_F(PopupEffectsTest, ATargetTakesTheSizeOfTheRectangleItFollows) {
    engine::RectTransform& frame = engine::MakeWidget(canvas->Owner(), "Frame", {300.0f, 200.0f});
    engine::RectTransform& pictureA = engine::MakeWidget(canvas->Owner(), "PictureA");
    engine::RectTransform& pictureB = engine::MakeWidget(canvas->Owner(), "PictureB");
    frame.Owner().AddComponent<ui::PseudoScalerImage>().targetRect = pictureA;
    frame.Owner().AddComponent<ui::CopyRectSizeToRectSize>().targetRect = pictureB;
    Frame();
    // The size changes after a frame has already run, so a copy made once at the start would not
    // pass.
    frame.sizeDelta = {480.0f, 260.0f};
    Frame();
    EXPECT_EQ(pictureA.sizeDelta, glm::vec2(480.0f, 260.0f));
    EXPECT_EQ(pictureB.sizeDelta, glm::vec2(480.0f, 260.0f));
}

}  // namespace
