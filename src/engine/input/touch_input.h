#pragma once
// Turns the window's raw input into the frame's touches, wheel, back key and text.
//
// Events queue up (from the window or, in tests, Inject) and are read at the frame's input hook. A touch gets
// the lowest free finger id and keeps it; once ended or canceled it stays listed for the rest of that frame
// and is gone in the next. The mouse's left button is a touch as well. The wheel is a pinch unless a scroll
// list under the mouse took it. Committed text, composition and editing keys go to the focused receiver.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/input/touch.h"
#include "platform/window/input_event.h"

namespace engine {

class Component;

// What a focused text field implements.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnComposition(std::string_view text, int cursor) = 0;
    virtual void OnEditKey(platform::Key key, bool shift) = 0;
};

// What the widget layer implements to see each pointer change as it happens (a press and release in one frame
// are both seen), and the mouse hovering.
class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual void OnTouch(const Touch& touch) = 0;
    virtual void OnHover(glm::vec2 position) = 0;
    // The wheel at a position; true when something scrolled with it, which then is no pinch.
    virtual bool OnWheel(glm::vec2 position, float notches) = 0;
};

class TouchInput {
public:
    static constexpr float kPinchPerNotch = 1.1f;

    TouchInput();
    void Inject(platform::InputEvent event);
    // Reads the queued events; the engine calls this at FrameHook::Input.
    void ProcessFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    glm::vec2 MousePosition() const { return mouse_; }
    // The wheel as a zoom factor for this frame: 1 when it didn't turn or scrolled a list.
    float PinchFactor() const { return pinch_; }
    bool BackPressed() const { return backPressed_; }
    bool QuitRequested() const { return quit_; }
    // Text typed this frame while no field had the keyboard (a developer's key presses).
    const std::string& TypedWithoutFocus() const { return typedWithoutFocus_; }
    glm::ivec2 ScreenSize() const { return screen_; }
    void SetScreenSize(glm::ivec2 size) { screen_ = size; }

    void SetPointerSink(PointerSink* sink) { sink_ = sink; }
    // The receiver of text, or none. Held by handle: a field that goes away just stops receiving.
    void SetFocus(Component* receiver);
    Component* Focus() const { return focus_.TryGet(); }

    Event<> onBack;
    Event<glm::ivec2> onResized;

private:
    Touch* FindPointer(std::int64_t pointer);
    int FreeFingerId() const;
    void HandleEvent(const platform::InputEvent& event);
    TextReceiver* Receiver() const;

    std::vector<platform::InputEvent> queue_;
    std::vector<platform::InputEvent> reading_;
    std::vector<Touch> touches_;
    glm::vec2 mouse_{0.0f};
    glm::ivec2 screen_{1080, 1920};
    float pinch_ = 1.0f;
    bool backPressed_ = false;
    bool quit_ = false;
    std::string typedWithoutFocus_;
    PointerSink* sink_ = nullptr;
    engine::Handle<Component> focus_;
};

}  // namespace engine
