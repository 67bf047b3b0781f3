/*
 * Maps one SDL event to at most one InputEvent, keeping no state between calls. The event type
 * picks the InputKind, and positions are brought to drawable pixels by a route that depends on the
 * source: mouse coordinates are multiplied by the pixel scale, touch coordinates by the drawable's
 * size. Events the game has no use for give nullopt, which the caller skips.
 */
#include "platform/window/sdl_input.h"

namespace platform {
namespace {

Key TranslateKey(const SDL_Keysym& sym) {
    // Either Ctrl or the GUI key (Command on a Mac) makes the letter shortcuts work.
    const bool command = (sym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (sym.sym) {
        case SDLK_ESCAPE:
        // The Android back button and the desktop Escape key act as the same key.
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_COPY:
            return Key::Copy;
        case SDLK_PASTE:
            return Key::Paste;
        case SDLK_CUT:
            return Key::Cut;
        // The plain letter gives Unknown here; what it types arrives separately as a TextInput
        // event.
        case SDLK_c:
            return command ? Key::Copy : Key::Unknown;
        case SDLK_v:
            return command ? Key::Paste : Key::Unknown;
        case SDLK_x:
            return command ? Key::Cut : Key::Unknown;
        case SDLK_a:
            return command ? Key::SelectAll : Key::Unknown;
        default:
            return Key::Unknown;
    }
}

// SDL's timestamps are milliseconds since SDL started: 1500 becomes 1.5.
double Seconds(Uint32 ticks) { return ticks / 1000.0; }

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, glm::vec2 pixelScale, glm::ivec2 drawable) {
    InputEvent out;
    // The timestamp sits in the part common to all SDL events, so it can be read before the type
    // is known.
    out.time = Seconds(event.common.timestamp);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive on their own; SDL's copies of them as mouse clicks are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp;
            // With a pixel scale of 2, a click at window x 100 lands at drawable x 200. The
            // pointer stays at its default 0, the mouse's id.
            out.x = event.button.x * pixelScale.x;
            out.y = event.button.y * pixelScale.y;
            return out;
        case SDL_MOUSEMOTION:
            // Buttons aren't checked, so hovering gives moves too.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = InputKind::PointerMove;
            out.x = event.motion.x * pixelScale.x;
            out.y = event.motion.y * pixelScale.y;
            return out;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = InputKind::Wheel;
            // The precise value keeps the fractions of smooth scrolling; when it is zero, the
            // whole-notch count is used.
            const float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : float(event.wheel.y);
            // A flipped wheel reports the opposite sign, so it is turned back: -1 flipped becomes
            // 1, and up stays positive.
            out.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            out.x = event.wheel.mouseX * pixelScale.x;
            out.y = event.wheel.mouseY * pixelScale.y;
            return out;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out.kind = event.type == SDL_FINGERDOWN ? InputKind::PointerDown
                       : event.type == SDL_FINGERUP ? InputKind::PointerUp
                                                    : InputKind::PointerMove;
            // Finger ids start at 0 on some devices: keep them clear of the mouse's pointer 0.
            out.pointer = static_cast<std::int64_t>(event.tfinger.fingerId) + 1;
            // SDL gives touch positions as fractions of the window, so 0.5 on a drawable 1080 wide
            // becomes 540. Applying pixelScale here would be wrong.
            out.x = event.tfinger.x * float(drawable.x);
            out.y = event.tfinger.y * float(drawable.y);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = event.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
            // A key that maps to Unknown still makes an event, and so do the repeats SDL sends
            // while a key is held.
            out.key = TranslateKey(event.key.keysym);
            out.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            return out;
        case SDL_TEXTINPUT:
            out.kind = InputKind::TextInput;
            out.text = event.text.text;
            return out;
        case SDL_TEXTEDITING:
            out.kind = InputKind::TextEditing;
            out.text = event.edit.text;
            out.cursor = event.edit.start;
            return out;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                out.kind = InputKind::Resized;
                // The size comes from the caller, because the event's own numbers are in window
                // coordinates, which differ from pixels on a high-density display.
                out.x = float(drawable.x);
                out.y = float(drawable.y);
                return out;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.kind = InputKind::FocusLost;
                return out;
            }
            // Other window events, such as moved or exposed, are dropped.
            return std::nullopt;
        case SDL_QUIT:
            out.kind = InputKind::Quit;
            return out;
        default:
            return std::nullopt;
    }
}

}  // namespace platform
