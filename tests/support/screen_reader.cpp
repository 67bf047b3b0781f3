/*
 * Walks the object trees of a world depth first and sorts the texts and controls it meets into
 * shown ones and ones a scroll list has clipped away. ReadScreen hands each scene's roots to
 * Reader::Root, which looks for an enabled canvas, and Visit descends from there. The clip and the
 * enclosing list travel down in a Walk passed by value, so what one branch narrows never reaches
 * its siblings. Entries are appended in visiting order, a parent before its children. They keep
 * raw pointers to live objects, so they must be used before those objects are destroyed.
 */
#include "support/screen_reader.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/ui_system.h"

namespace support {
namespace {

// What an object inherits from its ancestors: the clip is the screen cut by each RectMask above
// it, and the list is the nearest scroll view above it, null outside any.
struct Walk {
    const engine::Canvas* canvas = nullptr;
    PixelRect clip;
    engine::ScrollView* list = nullptr;
    PixelRect listViewport;
};

// Rectangles that don't meet give a size of zero, never a negative one: x spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and a width of max(0, -10) = 0, so Empty() holds.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The box around all four transformed corners, so a turned rectangle or a flipped y axis still
// gives an upper left corner and a positive size.
PixelRect PixelsOf(const engine::Canvas& canvas, const engine::RectTransform& rect) {
    glm::vec2 corners[4];
    rect.CanvasCorners(corners);
    // Starts inside out, so that the first corner replaces both bounds.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec2& corner : corners) {
        const glm::vec2 pixel = glm::vec2(canvas.CanvasToPixels() * glm::vec4(corner, 0.0f, 1.0f));
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

PixelRect InkOf(const engine::Label& label, const PixelRect& full, glm::vec2 drawn) {
    PixelRect ink{full.x, full.y, drawn.x, drawn.y};
    if (label.style.horizontal == engine::HorizontalAlign::Center) ink.x = full.x + (full.width - drawn.x) * 0.5f;
    if (label.style.horizontal == engine::HorizontalAlign::Right) ink.x = full.x + full.width - drawn.x;
    if (label.style.vertical == engine::VerticalAlign::Middle) ink.y = full.y + (full.height - drawn.y) * 0.5f;
    if (label.style.vertical == engine::VerticalAlign::Bottom) ink.y = full.y + full.height - drawn.y;
    return ink;
}

// The first match wins, so the order decides for an object that carries several of these
// components. An empty result means the object is no control.
std::string KindOf(const engine::Object& object) {
    if (object.GetComponent<engine::InputField>() != nullptr) return "field";
    if (object.GetComponent<engine::Dropdown>() != nullptr) return "dropdown";
    if (object.GetComponent<engine::Toggle>() != nullptr) return "toggle";
    if (object.GetComponent<engine::Slider>() != nullptr) return "slider";
    if (object.GetComponent<engine::Button>() != nullptr) return "button";
    return "";
}

class Reader {
public:
    Reader(ScreenContents& out, glm::ivec2 screen)
        : out_(out), screen_{0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)} {}

    void Root(engine::Object& root) {
        if (!root.ActiveInHierarchy()) return;
        auto* canvas = root.GetComponent<engine::Canvas>();
        // Only the outermost canvas is looked for here; whatever lies below it is left to Visit,
        // which keeps using that canvas for the pixels.
        if (canvas == nullptr) {  // a plain object holding canvases of its own (the kept popups)
            for (engine::Object& child : root.Children()) Root(child);
            return;
        }
        if (!canvas->Enabled()) return;
        out_.canvasScale = glm::vec2(canvas->Scale());
        Visit(root, Walk{canvas, screen_, nullptr, {}});
    }

private:
    void Visit(engine::Object& object, Walk walk) {
        if (!object.ActiveInHierarchy() || object.PendingDestroy()) return;
        // Returning here leaves out the children too, so a faded group hides its whole subtree.
        if (auto* group = object.GetComponent<engine::CanvasGroup>();
            group != nullptr && group->Enabled() && group->alpha <= 0.01f) {
            return;
        }
        auto* rect = object.GetComponent<engine::RectTransform>();
        // A list's rows out of view are laid out only when they come into it; a reader wants them all.
        if (rect != nullptr && rect->Memo().childrenSkipped) {
            // This has to come before the children are visited, since their rectangles are read
            // then. With no current UI system they are read as they stand.
            if (engine::UiSystem* ui = engine::UiSystem::TryCurrent()) ui->LayOutSkipped(object);
        }
        // Without a RectTransform this stays empty and nothing is recorded for the object itself,
        // but its children are still visited.
        PixelRect full;
        if (rect != nullptr) full = PixelsOf(*walk.canvas, *rect);
        PixelRect shown = Intersect(full, walk.clip);

        if (rect != nullptr) {
            if (const std::string kind = KindOf(object); !kind.empty()) {
                auto* selectable = object.GetComponent<engine::Selectable>();
                ScreenControl control{kind,    object.Name(), CaptionOf(object),
                                      shown,   full,          selectable == nullptr || selectable->IsInteractable(),
                                      &object, walk.list};
                Add(control, walk);
            }
            if (auto* label = object.GetComponent<engine::Label>();
                label != nullptr && label->Enabled() && !label->Text().empty() && label->color.a > 0.01f) {
                // The last layout measures in canvas units, so the canvas scale brings it to the
                // pixels that the rectangles use.
                const glm::vec2 drawn = label->LastLayout().Measured() * walk.canvas->Scale();
                // The overflow test leaves some slack: 1.5 pixels in width, and 12 percent plus
                // 1.5 pixels in height. A rectangle 40 high thus allows lines up to 40 * 1.12 +
                // 1.5 = 46.3.
                ScreenText text{label->Text(),
                                shown,
                                full,
                                InkOf(*label, full, drawn),
                                drawn.x > full.width + 1.5f || drawn.y > full.height * 1.12f + 1.5f,
                                &object,
                                &walk.canvas->Owner()};
                if (!shown.Empty()) {
                    out_.texts.push_back(text);
                } else if (walk.list != nullptr) {
                    out_.offList.push_back({&object, walk.list, full, walk.listViewport});
                }
            }
            // Set after the object's own widgets are recorded: the mask narrows the clip for its
            // children only.
            if (object.GetComponent<engine::RectMask>() != nullptr) walk.clip = shown;
            if (auto* list = object.GetComponent<engine::ScrollView>(); list != nullptr && list->viewport) {
                walk.list = list;
                // The viewport is cut by the clip, so a list partly hidden by an outer mask
                // reports only its reachable part. A nested list replaces the outer one for
                // everything below it.
                walk.listViewport = Intersect(PixelsOf(*walk.canvas, *list->viewport), walk.clip);
            }
        }
        for (engine::Object& child : object.Children()) Visit(child, walk);
    }

    // The clipped rectangle decides. A control with nothing left of it is kept only under a list,
    // where dragging may bring it back; elsewhere it is dropped.
    void Add(const ScreenControl& control, const Walk& walk) {
        if (!control.rect.Empty()) {
            out_.controls.push_back(control);
        } else if (walk.list != nullptr) {
            out_.offList.push_back({control.object, walk.list, control.full, walk.listViewport});
        }
    }

    static std::string CaptionOf(const engine::Object& object) {
        auto* label = object.GetComponentInChildren<engine::Label>();
        return label != nullptr ? label->Text() : std::string();
    }

    ScreenContents& out_;
    PixelRect screen_;
};

}  // namespace

ScreenContents ReadScreen(engine::World& world, glm::ivec2 screen) {
    ScreenContents out;
    Reader reader(out, screen);
    world.ForEachScene([&](engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) reader.Root(scene.Root(i));
    });
    return out;
}

}  // namespace support
