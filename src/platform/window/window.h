#pragma once
// The game's one window: an SDL2 window with an OpenGL ES 3.0 context, or the offscreen driver when there is no
// display. It turns SDL's events into InputEvents and lets a test driver feed its own into the same queue.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/window/input_event.h"

namespace platform {

struct WindowSettings {
    std::string title = "Varnholt";
    glm::ivec2 size{720, 1280};  // portrait by default
    bool resizable = true;
    bool hidden = false;  // no window on screen (pictures only)
    bool vsync = true;
};

class Window {
public:
    // Opens the window and its context; throws std::runtime_error with SDL's reason when it can't.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // "x11", "wayland", "offscreen"...: SDL picks offscreen silently when no display answers.
    const std::string& VideoDriver() const { return driver_; }
    bool Offscreen() const { return driver_ == "offscreen"; }

    // Moves every pending event (SDL's, then the injected ones) to `out`, which is cleared first.
    void PollEvents(std::vector<InputEvent>& out);
    // Queues an event as if the system had delivered it.
    void Inject(InputEvent event);

    glm::ivec2 DrawableSize() const;
    void SetSize(glm::ivec2 size);
    void SwapBuffers();

    // Text entry: the on-screen keyboard or input method, and where its composition box goes.
    void SetTextInput(bool on);

    std::string ClipboardText() const;
    void SetClipboardText(std::string_view text);

private:
    Window() = default;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::string driver_;
    std::vector<InputEvent> injected_;
};

}  // namespace platform
