/*
 * Each frame, ProcessFrame clears what lasted one frame and then feeds the queued events, in order
 * of arrival, to HandleEvent. That updates the touch list and tells the sink of each change at
 * once, so the sink sees every step while readers of the list see the frame's result. Phases,
 * deltas, pinch, back and unfocused text are per frame; mouse position, screen size, focus and the
 * quit request carry over.
 */
#include "engine/input/touch_input.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"

namespace engine {

// The two event buffers trade places and are cleared, not freed, so ordinary frames need no new
// memory for them. Ten touches is a starting capacity, not a limit.
TouchInput::TouchInput() {
    queue_.reserve(64);
    reading_.reserve(64);
    touches_.reserve(10);
}

void TouchInput::Inject(platform::InputEvent event) { queue_.push_back(std::move(event)); }

void TouchInput::SetFocus(Component* receiver) {
    if (receiver == nullptr) {
        focus_.Reset();
    } else {
        focus_ = receiver;
    }
}

// Null when nothing has focus, when the focused component is gone, and when it doesn't implement
// TextReceiver. It is looked up for each event, since handling one may move the focus.
TextReceiver* TouchInput::Receiver() const { return dynamic_cast<TextReceiver*>(focus_.TryGet()); }

// Skips touches that are over: they stay listed until the next frame, and the same pointer may
// already be down again.
Touch* TouchInput::FindPointer(std::int64_t pointer) {
    for (Touch& touch : touches_) {
        if (touch.pointer == pointer && !touch.Over()) return &touch;
    }
    return nullptr;
}

const Touch* TouchInput::FindTouch(int fingerId) const {
    for (const Touch& touch : touches_) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

// Ended touches still listed hold on to their ids, so two entries never share one. With 0 and 2
// listed, the answer is 1.
int TouchInput::FreeFingerId() const {
    for (int id = 0;; ++id) {
        if (FindTouch(id) == nullptr) return id;
    }
}

void TouchInput::ProcessFrame() {
    // Last frame's ended touches go; the rest stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& touch) { return touch.Over(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0.0f, 0.0f};
        touch.movedThisFrame = false;
    }
    pinch_ = 1.0f;
    typedWithoutFocus_.clear();
    backPressed_ = false;
    // Events injected while these are handled land in the other buffer and wait for the next
    // frame, instead of growing the vector being walked.
    std::swap(queue_, reading_);
    for (const platform::InputEvent& event : reading_) HandleEvent(event);
    reading_.clear();
}

void TouchInput::HandleEvent(const platform::InputEvent& event) {
    using platform::InputKind;
    const glm::vec2 at{event.x, event.y};
    switch (event.kind) {
        case InputKind::PointerDown: {
            if (Touch* stale = FindPointer(event.pointer)) {  // a down without its up: end the old one first
                // The canceled touch stays in the list this frame, so the new one gets a different
                // finger id.
                stale->phase = TouchPhase::Canceled;
                if (sink_ != nullptr) sink_->OnTouch(*stale);
            }
            Touch touch;
            touch.fingerId = FreeFingerId();
            touch.pointer = event.pointer;
            touch.position = touch.startPosition = at;
            touch.startTime = event.time;
            touches_.push_back(touch);
            if (event.pointer == 0) mouse_ = at;
            if (sink_ != nullptr) sink_->OnTouch(touches_.back());
            break;
        }
        case InputKind::PointerMove: {
            if (event.pointer == 0) mouse_ = at;
            if (Touch* touch = FindPointer(event.pointer)) {
                // Adds up, since several moves can come in one frame: from x 10 to 13 to 18 gives
                // a delta of 8. It must precede the position's update, which would make the
                // difference zero.
                touch->deltaPosition += at - touch->position;
                touch->position = at;
                // A touch that begins and moves in one frame keeps Began, so that code reading the
                // list afterwards doesn't miss the press; movedThisFrame still tells of the move.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                touch->movedThisFrame = true;
                if (sink_ != nullptr) sink_->OnTouch(*touch);
            } else if (event.pointer == 0 && sink_ != nullptr) {
                sink_->OnHover(at);
            }
            break;
        }
        case InputKind::PointerUp:
        case InputKind::PointerCancel: {
            if (Touch* touch = FindPointer(event.pointer)) {
                // The release may lie away from the last move, so that final stretch counts too.
                // An up for a pointer with no live touch is ignored.
                touch->deltaPosition += at - touch->position;
                touch->position = at;
                touch->phase = event.kind == InputKind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
                if (event.pointer == 0) mouse_ = at;
                if (sink_ != nullptr) sink_->OnTouch(*touch);
            }
            break;
        }
        case InputKind::Wheel: {
            const bool scrolled = sink_ != nullptr && sink_->OnWheel(mouse_, event.wheel);
            // Multiplies, so that several wheel events in a frame combine: two notches give 1.1 x
            // 1.1 = 1.21, and one notch back about 0.91.
            if (!scrolled) pinch_ *= std::pow(kPinchPerNotch, event.wheel);
            break;
        }
        case InputKind::KeyDown:
            // Back is taken before the focused field is asked, so a field never gets it as an
            // editing key.
            if (event.key == platform::Key::Back) {
                backPressed_ = true;
                onBack.Invoke();
            } else if (TextReceiver* receiver = Receiver()) {
                receiver->OnEditKey(event.key, event.shift);
            }
            break;
        case InputKind::TextInput:
            if (TextReceiver* receiver = Receiver()) {
                receiver->OnTextInput(event.text);
            } else {
                typedWithoutFocus_ += event.text;
            }
            break;
        case InputKind::TextEditing:
            if (TextReceiver* receiver = Receiver()) receiver->OnComposition(event.text, event.cursor);
            break;
        case InputKind::Resized:
            // The event carries the new size in x and y. It is stored before the listeners run, so
            // ScreenSize already agrees with what they are told.
            screen_ = {static_cast<int>(event.x), static_cast<int>(event.y)};
            onResized.Invoke(screen_);
            break;
        case InputKind::FocusLost:
            for (Touch& touch : touches_) {
                if (touch.Over()) continue;
                // Ends every live touch here, because its up may never arrive; if one does,
                // FindPointer no longer matches it.
                touch.phase = TouchPhase::Canceled;
                if (sink_ != nullptr) sink_->OnTouch(touch);
            }
            break;
        case InputKind::Quit:
            // Not reset by ProcessFrame: once asked for, quitting stays requested.
            quit_ = true;
            break;
        case InputKind::KeyUp:
            break;
    }
}

}  // namespace engine
