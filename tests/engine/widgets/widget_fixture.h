#pragma once
// A running engine with the widget system on a counting texture store, a loaded scene holding one canvas,
// and calls that press, drag and type as the window would.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text/counting_texture_store.h"
#include "engine/text/font_set.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"
#include "platform/system/clock.h"
#include "platform/text/clipboard.h"

namespace testing_support {

inline engine::FontSet& SharedFonts() {
    static engine::FontSet fonts;
    return fonts;
}

// A running engine with the widget system and one canvas, for tests and benchmarks alike.
class WidgetWorld {
public:
    void Open() {
        engine::ResetFaultCount();
        ui.SetScreenSize({1080, 1920});
        engine.GetWorld().RegisterScene(0, "widgets",
                                        [this](engine::Scene& scene) { screen = &scene.CreateRoot("Screen"); });
        engine.GetWorld().LoadScene(0);
        Frame();
        Frame();
        canvas = &engine::MakeCanvas(*screen);
        Frame();
    }

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame();
    }
    void Send(platform::InputKind kind, glm::vec2 at, std::int64_t pointer = 0) {
        platform::InputEvent event;
        event.kind = kind;
        event.pointer = pointer;
        event.x = at.x;
        event.y = at.y;
        event.time = clock.MonotonicSeconds();
        input.Inject(event);
    }
    void Key(platform::Key key, bool shift = false) {
        platform::InputEvent event;
        event.kind = platform::InputKind::KeyDown;
        event.key = key;
        event.shift = shift;
        input.Inject(event);
    }
    void Type(std::string text, platform::InputKind kind = platform::InputKind::TextInput) {
        platform::InputEvent event;
        event.kind = kind;
        event.text = std::move(text);
        input.Inject(event);
    }
    void Tap(glm::vec2 at) {
        Send(platform::InputKind::PointerDown, at);
        Frame();
        Send(platform::InputKind::PointerUp, at);
        Frame();
    }
    // Down, then moves in `steps` frames to `to`, then up.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6, bool release = true) {
        Send(platform::InputKind::PointerDown, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Send(platform::InputKind::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        if (release) {
            Send(platform::InputKind::PointerUp, to);
            Frame();
        }
    }
    // The pixel at the centre of a widget (after a layout pass).
    glm::vec2 PixelOf(engine::Object& object, glm::vec2 at = {0.5f, 0.5f}) const {
        const auto& rect = object.Require<engine::RectTransform>();
        const glm::vec2 local = rect.Rect().min + rect.Rect().size * at;
        const glm::vec4 onCanvas = rect.ToCanvas() * glm::vec4(local, 0.0f, 1.0f);
        return glm::vec2(canvas->CanvasToPixels() * glm::vec4(glm::vec2(onCanvas), 0.0f, 1.0f));
    }

    platform::SteppedClock clock;
    engine::Engine engine{clock};
    CountingTextureStore store;
    engine::TouchInput input;
    platform::MemoryClipboard clipboard;
    engine::UiSystem ui{engine, store, SharedFonts(), input, &clipboard};
    engine::Object* screen = nullptr;
    engine::Canvas* canvas = nullptr;
};

class WidgetTest : public ::testing::Test, public WidgetWorld {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
};

}  // namespace testing_support
