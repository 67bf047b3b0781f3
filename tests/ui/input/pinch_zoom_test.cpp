// Two-finger zoom of a tagged element: centred on the pinch, held to its limits, and idle for anything but two
// moving fingers over a "Pseudo3D" element with its tuning values.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/pinch_zoom.h"
#include "ui/input/ui_layers.h"

namespace {

using platform::InputKind;

// Pinches and wheels over a tagged page and checks the scale and shift that PinchZoom gives it.
// SetUp lays the page over a stretched background, whose local coordinates are the frame in which
// the zoom centre is measured. Pinch sends the fingers down, apart and up with one frame for each
// stage, so a gesture is a single zoom step. The tuning is 0.002 of scale per pixel of spread,
// held between 0.5 and 3.
class PinchZoomTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        background = &engine::MakeWidget(canvas->Owner(), "Background");
        background->Stretch();
        engine::Image& page = engine::MakeImage(background->Owner(), {}, glm::vec4(1.0f), "Page");
        engine::RectOf(page.Owner()).sizeDelta = {1080.0f, 1600.0f};
        page.Owner().SetTag(ui::kPseudo3DTag);
        zoom = &page.Owner().AddComponent<ui::PinchZoom>();
        zoom->backgroundRect = *background;
        zoom->pinchToZoomValues = ui::PinchToZoomValues{0.002f, 0.5f, 3.0f};
        // The frame comes before PixelOf so that the page has been laid out when its centre is
        // read.
        Frame();
        element = &engine::RectOf(page.Owner());
        centre = PixelOf(page.Owner());
    }
    // Fingers go down `from` pixels either side of `at` and move apart to `to`, in one step.
    void Pinch(glm::vec2 at, float from, float to, int fingers = 2) {
        // All fingers land before the frame runs, so the component meets them together and never
        // sees one finger alone.
        for (int i = 0; i < fingers; ++i) Send(InputKind::PointerDown, at + Offset(i, from), i);
        Frame();
        for (int i = 0; i < fingers; ++i) Send(InputKind::PointerMove, at + Offset(i, to), i);
        Frame();
        for (int i = 0; i < fingers; ++i) Send(InputKind::PointerUp, at + Offset(i, to), i);
        Frame();
    }
    static glm::vec2 Offset(int finger, float half) {
        // Fingers 0 and 1 lie left and right of the centre and finger 2 lies below it, as pixel y
        // grows downwards. A higher number would fall on the same spot as finger 1.
        return finger == 2 ? glm::vec2(0.0f, half) : glm::vec2(finger == 0 ? -half : half, 0.0f);
    }

    engine::RectTransform* background = nullptr;
    engine::RectTransform* element = nullptr;
    ui::PinchZoom* zoom = nullptr;
    glm::vec2 centre{0.0f};
};

TEST_F(PinchZoomTest, SpreadingFingersZoomsAboutThePointBetweenThem) {
    ASSERT_EQ(zoom->thisRectTransform.TryGet(), element);
    const glm::vec2 at = centre + glm::vec2(200.0f, -300.0f);  // up and right of the page's middle
    glm::vec2 local{0.0f};
    // Taken before the pinch, in the background's space, which the zoom does not move.
    ASSERT_TRUE(ui.ScreenToLocal(*background, at, local));
    Pinch(at, 100.0f, 200.0f);
    // The fingers spread from 200 to 400 pixels apart.
    EXPECT_NEAR(element->scale.x, 1.0f + 200.0f * 0.002f, 1e-4f);
    EXPECT_EQ(element->scale.x, element->scale.y);
    EXPECT_EQ(element->scale.x, element->scale.z);
    // Scaling by 1.4 about a point pushes the page's middle away from it by 0.4 of the distance.
    // With the pinch at local x 200 the page shifts by -80, which keeps the pinched spot under the
    // fingers.
    EXPECT_NEAR(element->anchoredPosition.x, -local.x * 0.4f, 0.01f);
    EXPECT_NEAR(element->anchoredPosition.y, -local.y * 0.4f, 0.01f);
    // The vectors run from the second finger to the first, hence the minus sign: -200 - 200 =
    // -400.
    EXPECT_EQ(zoom->curDist, glm::vec2(-400.0f, 0.0f));
    EXPECT_EQ(zoom->prevDist, glm::vec2(-200.0f, 0.0f));
}

TEST_F(PinchZoomTest, TheWheelZoomsAboutThePointer) {
    const glm::vec2 at = centre + glm::vec2(-150.0f, 250.0f);
    glm::vec2 local{0.0f};
    ASSERT_TRUE(ui.ScreenToLocal(*background, at, local));
    Send(InputKind::PointerMove, at);
    platform::InputEvent wheel;
    wheel.kind = InputKind::Wheel;
    wheel.x = at.x;
    wheel.y = at.y;
    wheel.wheel = 2.0f;
    input.Inject(wheel);
    Frame();
    // Two notches multiply the factor twice, and the per-pixel tuning plays no part in the
    // expected value.
    const float scale = engine::TouchInput::kPinchPerNotch * engine::TouchInput::kPinchPerNotch;
    EXPECT_NEAR(element->scale.x, scale, 1e-4f);
    EXPECT_NEAR(element->anchoredPosition.x, -local.x * (scale - 1.0f), 0.01f);
    EXPECT_NEAR(element->anchoredPosition.y, -local.y * (scale - 1.0f), 0.01f);
    Frame();  // a still wheel changes nothing
    EXPECT_NEAR(element->scale.x, scale, 1e-4f);
}

TEST_F(PinchZoomTest, TheScaleStaysWithinItsLimits) {
    struct Case {
        float from, to;  // half the finger spread, before and after
        float scale;
    };
    // The spread is twice the half given. 400 to 100 is -600 pixels, so 1 - 1.2 is held at 0.5;
    // 300 to 200 is -200, giving 0.6; 50 to 500 is +900, giving 2.8.
    const Case cases[] = {{400.0f, 100.0f, 0.5f}, {300.0f, 200.0f, 0.6f}, {50.0f, 500.0f, 2.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        element->scale = glm::vec3(1.0f);
        Pinch(centre, c.from, c.to);
        EXPECT_NEAR(element->scale.x, c.scale, 1e-4f);
    }
    // The scale is not reset this time: 2.8 + 1.8 = 4.6, which is held at 3.
    Pinch(centre, 50.0f, 500.0f);  // from 2.8: over the top
    EXPECT_FLOAT_EQ(element->scale.x, 3.0f);
    EXPECT_FLOAT_EQ(element->scale.z, 3.0f);
}

TEST_F(PinchZoomTest, NothingZoomsWithoutTwoMovingFingersOverATaggedElementAndItsTuning) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it has to be removed before the test ends.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    struct Case {
        const char* what;
        int fingers;
        const char* tag;
        bool tuned;
    };
    // The cases without tuning come last because the values are cleared and not put back. The
    // scale is not reset between cases either, so each one has to leave the page untouched.
    const Case cases[] = {
        {"three fingers", 3, ui::kPseudo3DTag, true},
        {"an untagged element", 2, "", true},
        {"no tuning values", 2, ui::kPseudo3DTag, false},
        {"no tuning values, again", 2, ui::kPseudo3DTag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        element->Owner().SetTag(c.tag);
        if (!c.tuned) zoom->pinchToZoomValues.reset();
        Pinch(centre, 100.0f, 300.0f, c.fingers);
        EXPECT_EQ(element->scale, glm::vec3(1.0f));
        EXPECT_EQ(element->anchoredPosition, glm::vec2(0.0f));
    }
    EXPECT_EQ(errors.size(), 1u);  // the missing tuning is told once
    engine::SetLogSink(nullptr);
}

}  // namespace
