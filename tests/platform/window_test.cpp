// The window without a display: SDL's offscreen driver is named as such, the drawable has the asked-for size,
// and injected events come out of the pump after the system's, in the order they went in.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/driver_leaks.h"
#include "platform/window/window.h"

namespace {

TEST(Window, OffscreenDriverSizeAndInjectedEvents) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<platform::Window> window;
    try {
        platform::WindowSettings settings;
        settings.size = {360, 640};
        settings.hidden = true;
        window = platform::Window::Open(settings);
        testing_gpu::PinLoadedLibraries();
    } catch (const std::exception& error) {
        GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << error.what();
    }
    EXPECT_EQ(window->VideoDriver(), "offscreen");
    EXPECT_TRUE(window->Offscreen());
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(360, 640));

    platform::InputEvent down{.kind = platform::InputKind::PointerDown, .pointer = 7, .x = 10, .y = 20};
    platform::InputEvent text{.kind = platform::InputKind::TextInput, .text = "Ørsted"};
    window->Inject(down);
    window->Inject(text);
    std::vector<platform::InputEvent> events{platform::InputEvent{}};  // the pump clears what was there
    window->PollEvents(events);
    std::erase_if(events, [](const auto& e) {
        return e.kind != platform::InputKind::PointerDown && e.kind != platform::InputKind::TextInput;
    });
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].pointer, 7);
    EXPECT_EQ(events[0].y, 20.0f);
    EXPECT_EQ(events[1].text, "Ørsted");
    window->PollEvents(events);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const auto& e) {
        return e.kind == platform::InputKind::PointerDown;
    })) << "an injected event is delivered once";
}

}  // namespace
