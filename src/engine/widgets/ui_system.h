#pragma once
// The widget pass: lays out every shown canvas, fills the frame's draw list, casts pointer rays and sends
// pointer events to the widgets.
//
// One exists beside the Engine, made before any canvas shows; canvases find it through UiSystem::Current(). It hooks
// into the frame: touches at the input hook, layout at the layout hook, the draw list at the draw hook. What a frame
// records (draw entries, hit entries, the draw list) reuses last frame's memory, so an idle frame allocates nothing,
// and a hidden canvas is never walked.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/input/touch_input.h"
#include "engine/render/ui_draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/ui_painter.h"

namespace platform {
class Clipboard;
}

namespace engine {

class Engine;
class Canvas;
class Graphic;
class Object;
class RectTransform;
class TextureStore;
class FontSet;
class InputField;
class LayoutGroup;

// One hit of the 2D ray cast.
struct UiHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    int layer = 0;
    const std::string* tag = nullptr;
    int sortOrder = 0;
    glm::vec2 canvasPosition{0.0f};
    int canvas = -1;  // the root canvas's place in this frame's drawing order
};

class UiSystem final : public PointerSink {
public:
    // Drag starts once a finger moved this far, in canvas units.
    static constexpr float kDragThreshold = 18.0f;

    UiSystem(Engine& engine, TextureStore& textures, FontSet& fonts, TouchInput& input,
             platform::Clipboard* clipboard = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();  // throws when there is none
    static UiSystem* TryCurrent();

    // The screen in pixels, and the safe area's insets (left, top, right, bottom pixels).
    void SetScreenSize(glm::ivec2 size) { input_.SetScreenSize(size); }
    glm::ivec2 ScreenSize() const { return input_.ScreenSize(); }
    void SetSafeArea(glm::vec4 insets) { insets_ = insets; }
    glm::vec4 SafeArea() const { return insets_; }

    const UiDrawList& DrawList() const { return drawList_; }
    GlyphAtlas& Atlas() { return atlas_; }
    FontSet& Fonts() { return fonts_; }
    TextureStore& Textures() { return textures_; }
    TouchInput& Input() { return input_; }
    platform::Clipboard* Clipboard() const { return clipboard_; }
    void SetClipboard(platform::Clipboard* clipboard) { clipboard_ = clipboard; }

    // Every widget under a screen point (pixels), topmost first.
    void Raycast(glm::vec2 pixel, std::vector<UiHit>& out) const;
    // The topmost hit, without building a list: "is the pointer over the interface".
    bool RaycastTop(glm::vec2 pixel, UiHit& hit) const;
    bool IsPointerOverUi(glm::vec2 pixel) const {
        UiHit hit;
        return RaycastTop(pixel, hit);
    }

    // A screen point (pixels) in a rectangle's own space, through its canvas; false when seen edge on or when
    // it lies on no canvas.
    bool ScreenToLocal(const RectTransform& rect, glm::vec2 pixel, glm::vec2& local) const;

    // The text field that has the keyboard. Focusing another ends the edit of the one before.
    void SetFocusedField(InputField* field);
    InputField* FocusedField() const;

    // The frame's passes; the hooks call them (tests may too).
    void LayoutPass();
    // The rows of a list that lie outside its view have their own rectangles placed each frame, but not what
    // lies under them. Brings an object's rectangle up to date if it is under such a row (for a reader of
    // rectangles off screen: a test's screen reader, an arrow that points into a list).
    void LayOutSkipped(Object& object);
    void DrawPass();

    // Sends one pointer event up the tree from `target`; true when someone took it.
    static bool SendPointerEvent(Object* target, PointerEventKind kind, const PointerEventData& data);
    // The nearest object at or above `target` with a handler for `kind`.
    static Object* FindHandler(Object* target, PointerEventKind kind);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // PointerSink
    void OnTouch(const Touch& touch) override;
    void OnHover(glm::vec2 position) override;
    bool OnWheel(glm::vec2 position, float notches) override;

    // Counters for tests and the budget bench.
    struct Stats {
        int canvases = 0;
        int objects = 0;
        int drawn = 0;
        int culled = 0;
        int arranged = 0;     // layout groups that placed their children again
        int skippedRows = 0;  // list rows out of view whose insides were not walked
    };
    const Stats& LastStats() const { return stats_; }

private:
    struct WalkState {
        float alpha = 1.0f;
        bool blocks = true;
        glm::ivec4 clip{0, 0, 0, 0};
        int canvas = 0;
        bool inLayout = false;  // under a layout group or a size fitter
    };
    struct Entry {
        Graphic* graphic;
        Handle<Graphic> handle;
        RectTransform* rect;
        WalkState state;
    };
    struct Deferred {
        Object* object;
        Canvas* canvas;
        WalkState state;
        std::uint64_t sequence;
    };
    struct Finger {
        int fingerId = -1;
        Handle<Object> hit, press, click, drag, hover;
        glm::vec2 pressCanvas{0.0f}, lastCanvas{0.0f}, lastPixel{0.0f};
        int canvas = -1;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void WalkRoot(Canvas& canvas, int index);
    void Walk(Object& object, const RectTransform* parent, WalkState state, bool isRoot, bool isRow);
    // Marks the objects whose layout settings changed since the last pass (fields that no setter guards);
    // true when it found one.
    bool NoteChanges(Object& object);
    void Place(Object& object, bool isTop);
    void ArrangeIfChanged(Object& object, RectTransform& rect, LayoutGroup& group);
    void ApplyLayout(Object& object, RectTransform& rect);
    bool HitEntry(const Entry& entry, glm::vec2 pixel, glm::vec2& canvasPoint) const;
    Finger& FingerFor(int fingerId);
    void UpdateHover(Finger& finger, Object* now, const PointerEventData& data);
    glm::vec2 ToCanvas(int canvas, glm::vec2 pixel) const;
    const Canvas* RootAt(int canvas) const;

    Engine& engine_;
    TextureStore& textures_;
    FontSet& fonts_;
    TouchInput& input_;
    platform::Clipboard* clipboard_;
    GlyphAtlas atlas_;
    UiDrawList drawList_;
    UiPainter painter_;
    glm::vec4 insets_{0.0f};
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<Entry> entries_;
    std::vector<Deferred> deferred_;
    std::vector<Handle<RectTransform>> resized_;
    // The topmost objects with a layout group or a size fitter that the last pass walked.
    std::vector<Handle<Object>> layoutRoots_, lastLayoutRoots_;
    std::uint32_t pass_ = 0;
    std::vector<Finger> fingers_;
    Finger mouseHover_;
    Handle<Component> focusedField_;
    Stats stats_;
    int inputHook_ = 0, layoutHook_ = 0, drawHook_ = 0;
    UiSystem* previous_ = nullptr;
};

}  // namespace engine
