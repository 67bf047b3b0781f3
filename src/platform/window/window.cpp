/*
 * Opens the SDL window with its OpenGL ES context, and passes events, buffer swaps, text entry and
 * the clipboard through to SDL. Open must do its steps in order: hints, video system, context
 * attributes, window, context, swap interval. PollEvents is where both event sources meet: SDL's
 * events are translated, while injected ones are appended unchanged.
 */
#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include <stdexcept>

#include "platform/window/sdl_input.h"

namespace platform {

// Defined here so that the header needs no SDL types. Either handle can be null while Open is
// still at work.
struct Window::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {
// SDL_GetError holds the latest error, so this must be called before another SDL call can replace
// it.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    // Stops SDL from making touches out of mouse events, and the next hint stops the reverse;
    // otherwise one press could arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("the video system would not start");

    // From here on the Window owns the video system: if a later step throws, its destructor undoes
    // what was done so far. A failed start above throws before there is anything to undo.
    std::unique_ptr<Window> self(new Window());
    self->parts_ = std::make_unique<Parts>();
    self->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "unknown";

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own multisampled target
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    self->parts_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            settings.size.x, settings.size.y, flags);
    if (!self->parts_->window) Fail("the window would not open on the " + self->driver_ + " driver");
    self->parts_->context = SDL_GL_CreateContext(self->parts_->window);
    if (!self->parts_->context) Fail("no OpenGL ES 3.0 context on the " + self->driver_ + " driver");
    SDL_GL_MakeCurrent(self->parts_->window, self->parts_->context);
    // Applies to the current context, hence after SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return self;
}

Window::~Window() {
    if (parts_) {
        // The context goes before the window it was made for, and the video system after both.
        if (parts_->context) SDL_GL_DeleteContext(parts_->context);
        if (parts_->window) SDL_DestroyWindow(parts_->window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PollEvents(std::vector<InputEvent>& out) {
    out.clear();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(parts_->window, &windowW, &windowH);
    const glm::ivec2 drawable = DrawableSize();
    // A 720-wide window with a 1440-wide drawable gives 2. A zero window size gives 1 instead of a
    // division by zero.
    const glm::vec2 scale(windowW > 0 ? float(drawable.x) / windowW : 1.0f,
                          windowH > 0 ? float(drawable.y) / windowH : 1.0f);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The drawable's size is asked for again per event, so a Resized event carries the size as
        // it is now.
        if (auto translated = TranslateSdlEvent(event, scale, DrawableSize())) out.push_back(std::move(*translated));
    }
    for (auto& injected : injected_) out.push_back(std::move(injected));
    injected_.clear();
}

void Window::Inject(InputEvent event) { injected_.push_back(std::move(event)); }

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(parts_->window, &size.x, &size.y);
    return size;
}

// Takes window coordinates, so on a high-density display DrawableSize can then report a larger
// size.
void Window::SetSize(glm::ivec2 size) { SDL_SetWindowSize(parts_->window, size.x, size.y); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(parts_->window); }

void Window::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string Window::ClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL allocated the text, so it is freed with SDL_free, after the copy is made.
    SDL_free(text);
    return copy;
}

// A string_view need not end in a null character, which SDL requires, so the text is copied into a
// string first.
void Window::SetClipboardText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

}  // namespace platform
