#include "engine/widgets/ui_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/layout_measure.h"
#include "engine/widgets/rect_transform.h"

namespace engine {
namespace {
UiSystem* current = nullptr;

glm::ivec4 Intersect(glm::ivec4 a, glm::ivec4 b) {
    if (a.z <= 0) return b;
    if (b.z <= 0) return a;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // An empty intersection keeps a width of 1 pixel off screen rather than 0, which would mean "no clip".
    if (x1 <= x0 || y1 <= y0) return {-10, -10, 1, 1};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixel bounds of a rectangle: x0, y0, x1, y1.
glm::vec4 PixelBounds(const RectTransform& rect, const glm::mat4& canvasToPixels) {
    const glm::mat4& toCanvas = rect.ToCanvas();
    if (toCanvas[0][1] == 0.0f && toCanvas[1][0] == 0.0f && canvasToPixels[0][1] == 0.0f &&
        canvasToPixels[1][0] == 0.0f) {
        // Neither turns it: two opposite corners give the same bounds as all four.
        const glm::vec2 lo = rect.Rect().min;
        const glm::vec2 hi = rect.Rect().Max();
        const glm::vec2 a(canvasToPixels * glm::vec4(glm::vec2(toCanvas * glm::vec4(lo, 0.0f, 1.0f)), 0.0f, 1.0f));
        const glm::vec2 b(canvasToPixels * glm::vec4(glm::vec2(toCanvas * glm::vec4(hi, 0.0f, 1.0f)), 0.0f, 1.0f));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    glm::vec2 corners[4];
    rect.CanvasCorners(corners);
    glm::vec4 bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 p(canvasToPixels * glm::vec4(corner, 0.0f, 1.0f));
        bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x), std::max(bounds.w, p.y)};
    }
    return bounds;
}

bool Outside(const glm::vec4& bounds, const glm::ivec4& clip) {
    if (clip.z <= 0) return false;
    return bounds.z < static_cast<float>(clip.x) || bounds.x > static_cast<float>(clip.x + clip.z) ||
           bounds.w < static_cast<float>(clip.y) || bounds.y > static_cast<float>(clip.y + clip.w);
}

bool InsideClip(glm::vec2 pixel, const glm::ivec4& clip) {
    return clip.z <= 0 ||
           (pixel.x >= static_cast<float>(clip.x) && pixel.y >= static_cast<float>(clip.y) &&
            pixel.x <= static_cast<float>(clip.x + clip.z) && pixel.y <= static_cast<float>(clip.y + clip.w));
}
}  // namespace

UiSystem::UiSystem(Engine& engine, TextureStore& textures, FontSet& fonts, TouchInput& input,
                   platform::Clipboard* clipboard)
    : engine_(engine),
      textures_(textures),
      fonts_(fonts),
      input_(input),
      clipboard_(clipboard),
      atlas_(textures, fonts),
      painter_(drawList_),
      previous_(current) {
    current = this;
    input_.SetPointerSink(this);
    inputHook_ = engine_.AddHook(FrameHook::Input, [this] { input_.ProcessFrame(); });
    layoutHook_ = engine_.AddHook(FrameHook::Layout, [this] { LayoutPass(); });
    drawHook_ = engine_.AddHook(FrameHook::Draw, [this] { DrawPass(); });
    canvases_.reserve(32);
    roots_.reserve(32);
    entries_.reserve(1024);
    deferred_.reserve(16);
    resized_.reserve(64);
    layoutRoots_.reserve(256);
    lastLayoutRoots_.reserve(256);
    fingers_.reserve(10);
    drawList_.vertices.reserve(16384);
    drawList_.indices.reserve(24576);
    drawList_.runs.reserve(256);
}

UiSystem::~UiSystem() {
    engine_.RemoveHook(inputHook_);
    engine_.RemoveHook(layoutHook_);
    engine_.RemoveHook(drawHook_);
    input_.SetPointerSink(nullptr);
    current = previous_;
}

UiSystem& UiSystem::Current() {
    if (current == nullptr) throw std::logic_error("no widget system is running");
    return *current;
}

UiSystem* UiSystem::TryCurrent() { return current; }

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    // Touches read last frame's screens before this frame's layout: a screen that went is no longer one of them.
    std::replace(roots_.begin(), roots_.end(), &canvas, static_cast<Canvas*>(nullptr));
}

void UiSystem::SetFocusedField(InputField* field) {
    InputField* before = FocusedField();
    if (before == field) return;
    if (field == nullptr) {
        focusedField_.Reset();
    } else {
        focusedField_ = static_cast<Component*>(field);
    }
    input_.SetFocus(field);
    if (before != nullptr) before->OnFocusLost();
}

InputField* UiSystem::FocusedField() const { return static_cast<InputField*>(focusedField_.TryGet()); }

// ---- layout ----

void UiSystem::LayoutPass() {
    stats_ = {};
    entries_.clear();
    roots_.clear();
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsActiveAndEnabled()) continue;
        bool nested = false;
        for (Object* up = canvas->Owner().Parent(); up != nullptr && !nested; up = up->Parent()) {
            nested = up->GetComponent<Canvas>() != nullptr;
        }
        if (!nested) roots_.push_back(canvas);
    }
    // Root canvases in sort order; equal orders in the order they were made. (Insertion sort: no allocation.)
    for (std::size_t i = 1; i < roots_.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            Canvas* a = roots_[j - 1];
            Canvas* b = roots_[j];
            if (a->sortOrder < b->sortOrder || (a->sortOrder == b->sortOrder && a->Sequence() < b->Sequence())) break;
            std::swap(roots_[j - 1], roots_[j]);
        }
    }
    // Fields written since the last frame, in what layout groups and fitters drive, are found before any of
    // them is laid out; the rest of the tree needs no look ahead, as the walk reaches each object before it
    // places what lies below.
    ++pass_;
    lastLayoutRoots_.swap(layoutRoots_);
    layoutRoots_.clear();
    for (const Handle<Object>& root : lastLayoutRoots_) {
        if (Object* object = root.TryGet()) NoteChanges(*object);
    }
    BeginMeasurePass();
    for (std::size_t i = 0; i < roots_.size(); ++i) WalkRoot(*roots_[i], static_cast<int>(i));
    EndMeasurePass();
    stats_.canvases = static_cast<int>(roots_.size());
    // Size notices go out after the walk, so a listener that adds or removes widgets can't upset it.
    for (std::size_t i = 0; i < resized_.size(); ++i) {
        if (RectTransform* rect = resized_[i].TryGet()) rect->onSizeChanged.Invoke(rect->Size());
    }
    resized_.clear();
}

void UiSystem::WalkRoot(Canvas& canvas, int index) {
    canvas.Fit(input_.ScreenSize(), insets_);
    WalkState state;
    state.canvas = index;
    deferred_.clear();
    Walk(canvas.Owner(), nullptr, state, true, false);
    // Nested canvases that sort on their own draw after the rest of this screen, by their order.
    while (!deferred_.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < deferred_.size(); ++i) {
            const Deferred& a = deferred_[i];
            const Deferred& b = deferred_[best];
            if (a.canvas->sortOrder < b.canvas->sortOrder ||
                (a.canvas->sortOrder == b.canvas->sortOrder && a.sequence < b.sequence)) {
                best = i;
            }
        }
        const Deferred next = deferred_[best];
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(best));
        Object* parent = next.object->Parent();
        RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
        Walk(*next.object, parentRect, next.state, true, false);
    }
}

bool UiSystem::NoteChanges(Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    RectTransform* rect = nullptr;
    bool changed = false;
    for (const auto& component : object.Components()) {
        auto* widget = AsWidget(component.get());
        if (widget == nullptr || !widget->Enabled()) continue;
        if (widget->LayoutInputsChanged()) changed = true;
        if (widget->Roles() & kRoleRect) rect = static_cast<RectTransform*>(widget);
    }
    if (changed) object.MarkLayoutChanged();
    // Below a row out of its list's view, fields written without a setter are seen when it comes back (a
    // setter's notice, such as a label's text, counts at once). Looking there every frame would cost the whole
    // list again.
    if (rect == nullptr || rect->Memo().childrenSkipped) return changed;
    for (Object& child : object.Children()) changed = NoteChanges(child) || changed;
    return changed;
}

void UiSystem::LayOutSkipped(Object& object) {
    // The topmost skipped row above it: laying that out brings everything under it up to date.
    Object* row = nullptr;
    for (Object* at = &object; at != nullptr; at = at->Parent()) {
        auto* rect = at->GetComponent<RectTransform>();
        if (rect != nullptr && rect->Memo().childrenSkipped) row = at;
    }
    if (row == nullptr) return;
    for (Object& child : row->Children()) NoteChanges(child);
    BeginMeasurePass();
    Place(*row, true);
    EndMeasurePass();
}

void UiSystem::Place(Object& object, bool isTop) {
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || !object.ActiveInHierarchy()) return;
    rect->Memo().childrenSkipped = false;
    if (Object* parent = object.Parent(); !isTop && parent != nullptr) {
        // The skipped row itself is up to date; what lies under it is placed from it.
        auto* parentRect = parent->GetComponent<RectTransform>();
        if (parentRect == nullptr) return;
        if (auto* fitter = object.GetComponent<ContentSizeFitter>();
            fitter != nullptr && fitter->IsActiveAndEnabled()) {
            fitter->Apply(object, *rect, parentRect->Size().x * (rect->anchorMax.x - rect->anchorMin.x));
        }
        if (rect->Compute(parentRect->Rect(), parentRect->ToCanvas())) resized_.emplace_back(rect);
    }
    if (auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
        ArrangeIfChanged(object, *rect, *group);
    }
    for (Object& child : object.Children()) Place(child, false);
}

void UiSystem::ArrangeIfChanged(Object& object, RectTransform& rect, LayoutGroup& group) {
    RectTransform::LayoutMemo& memo = rect.Memo();
    const std::uint64_t stamp = object.LayoutStamp();
    if (stamp != 0 && memo.arrangedStamp == stamp && memo.arrangedSize == rect.Size()) return;
    // Placing a child whose size changes raises the stamp again: the next frame arranges once more, and
    // finds nothing to change.
    group.Arrange(object, rect);
    ++stats_.arranged;
    memo.arrangedStamp = stamp;
    memo.arrangedSize = rect.Size();
}

void UiSystem::Walk(Object& object, const RectTransform* parent, WalkState state, bool isRoot, bool isRow) {
    if (!object.ActiveInHierarchy()) return;
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Canvas* canvas = nullptr;
    bool mask = false;
    int graphics = 0;
    for (const auto& component : object.Components()) {
        auto* widget = AsWidget(component.get());
        if (widget == nullptr || !widget->IsActiveAndEnabled()) continue;
        const std::uint16_t roles = widget->Roles();
        if (roles & kRoleRect) rect = static_cast<RectTransform*>(widget);
        if (roles & kRoleLayoutGroup) group = static_cast<LayoutGroup*>(widget);
        if (roles & kRoleSizeFitter) fitter = static_cast<ContentSizeFitter*>(widget);
        if (roles & kRoleCanvasGroup) canvasGroup = static_cast<CanvasGroup*>(widget);
        if (roles & kRoleCanvas) canvas = static_cast<Canvas*>(widget);
        if (roles & kRoleMask) mask = true;
        if (roles & kRoleGraphic) ++graphics;
    }
    if (rect == nullptr) return;  // not a widget: nothing below it is laid out
    if (canvas != nullptr && !isRoot && canvas->overrideSorting) {
        deferred_.push_back({&object, canvas, state, canvas->Sequence()});
        return;
    }
    ++stats_.objects;
    if ((group != nullptr || fitter != nullptr) && !state.inLayout) {
        // Outside layouts nothing is kept, so nothing needs looking at. A layout that the last pass did not
        // walk (new, or shown again) may have been changed unseen.
        RectTransform::LayoutMemo& memo = rect->Memo();
        if (memo.walkedPass + 1 != pass_) NoteChanges(object);
        memo.walkedPass = pass_;
        layoutRoots_.emplace_back(&object);
        state.inLayout = true;
    }

    const Canvas& root = *roots_[static_cast<std::size_t>(state.canvas)];
    if (parent == nullptr) {
        // A root canvas fills the canvas area exactly.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
        rect->sizeDelta = root.CanvasSize();
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->scale = glm::vec3(1.0f);
        rect->rotation = glm::vec3(0.0f);
        rect->AcceptPlacement();
        if (rect->Compute(UiRect{{0.0f, 0.0f}, root.CanvasSize()}, glm::mat4(1.0f))) resized_.emplace_back(rect);
    } else {
        if (fitter != nullptr) {
            fitter->Apply(object, *rect, parent->Size().x * (rect->anchorMax.x - rect->anchorMin.x));
        }
        if (rect->Compute(parent->Rect(), parent->ToCanvas())) resized_.emplace_back(rect);
    }
    if (isRow && state.clip.z > 0) {
        // A row wholly outside its list's view keeps its own rectangle up to date and nothing below it; what
        // lies below is laid out when it comes back in view (or when someone asks: LayOutSkipped). A margin
        // keeps parts that stand a little outside their row.
        const int margin = state.clip.w / 10;
        const glm::ivec4 near{state.clip.x - margin, state.clip.y - margin, state.clip.z + 2 * margin,
                              state.clip.w + 2 * margin};
        RectTransform::LayoutMemo& memo = rect->Memo();
        if (Outside(PixelBounds(*rect, root.CanvasToPixels()), near)) {
            memo.childrenSkipped = true;
            stats_.culled += graphics;
            ++stats_.skippedRows;
            return;
        }
        if (memo.childrenSkipped) {
            // Back near the view: what changed under it while it was away resizes it, which its list measures
            // next frame. Until then it stays as it was, unseen in the margin.
            bool changed = false;
            for (Object& child : object.Children()) changed = NoteChanges(child) || changed;
            if (changed) {
                stats_.culled += graphics;
                ++stats_.skippedRows;
                return;
            }
            memo.childrenSkipped = false;
        }
    }
    if (group != nullptr) ArrangeIfChanged(object, *rect, *group);

    if (canvasGroup != nullptr) {
        state.alpha *= canvasGroup->alpha;
        state.blocks = state.blocks && canvasGroup->blocksTouches;
    }
    if (mask) {
        const glm::vec4 bounds = PixelBounds(*rect, root.CanvasToPixels());
        const glm::ivec4 own{static_cast<int>(std::floor(bounds.x)), static_cast<int>(std::floor(bounds.y)),
                             static_cast<int>(std::ceil(bounds.z) - std::floor(bounds.x)),
                             static_cast<int>(std::ceil(bounds.w) - std::floor(bounds.y))};
        state.clip = Intersect(state.clip, own);
    }
    if (graphics > 0 && state.alpha > 0.0f) {
        // What lies wholly outside its clip is neither drawn nor hit, so it takes no entry: a long list costs
        // the rows in view, not every row's handles.
        if (Outside(PixelBounds(*rect, root.CanvasToPixels()), state.clip)) {
            stats_.culled += graphics;
        } else {
            for (const auto& component : object.Components()) {
                auto* widget = AsWidget(component.get());
                if (widget == nullptr || !(widget->Roles() & kRoleGraphic) || !widget->IsActiveAndEnabled()) continue;
                auto* graphic = static_cast<Graphic*>(widget);
                entries_.push_back({graphic, Handle<Graphic>(graphic), rect, state});
            }
        }
    }
    const bool childrenAreRows = group != nullptr && state.clip.z > 0;
    for (Object& child : object.Children()) Walk(child, rect, state, false, childrenAreRows);
}

// ---- draw ----

void UiSystem::DrawPass() {
    drawList_.Clear();
    for (const Entry& entry : entries_) {
        Graphic* graphic = entry.handle.TryGet();
        if (graphic == nullptr) continue;
        const Canvas* root = RootAt(entry.state.canvas);
        if (root == nullptr) continue;
        const Canvas& canvas = *root;
        painter_.SetCanvasToPixels(canvas.CanvasToPixels());
        painter_.SetLocalToPixels(canvas.CanvasToPixels() * entry.rect->ToCanvas());
        painter_.SetClip(entry.state.clip);
        painter_.SetAlpha(entry.state.alpha);
        Guarded("drawing a widget", [&] { graphic->Fill(painter_, *entry.rect); });
        ++stats_.drawn;
    }
    atlas_.Flush();
}

// ---- ray cast ----

glm::vec2 UiSystem::ToCanvas(int canvas, glm::vec2 pixel) const {
    const Canvas* root = RootAt(canvas);
    return root != nullptr ? root->PixelToCanvas(pixel) : pixel;
}

const Canvas* UiSystem::RootAt(int canvas) const {
    if (canvas < 0 || static_cast<std::size_t>(canvas) >= roots_.size()) return nullptr;
    return roots_[static_cast<std::size_t>(canvas)];
}

bool UiSystem::HitEntry(const Entry& entry, glm::vec2 pixel, glm::vec2& canvasPoint) const {
    if (!entry.state.blocks || !InsideClip(pixel, entry.state.clip)) return false;
    if (RootAt(entry.state.canvas) == nullptr) return false;
    Graphic* graphic = entry.handle.TryGet();
    if (graphic == nullptr || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) return false;
    canvasPoint = ToCanvas(entry.state.canvas, pixel);
    glm::vec2 local;
    if (!entry.rect->CanvasToLocal(canvasPoint, local)) return false;
    if (!entry.rect->Rect().Contains(local)) return false;
    return graphic->HitTest(*entry.rect, local);
}

void UiSystem::Raycast(glm::vec2 pixel, std::vector<UiHit>& out) const {
    out.clear();
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const Entry& entry = entries_[i];
        glm::vec2 canvasPoint;
        if (!HitEntry(entry, pixel, canvasPoint)) continue;
        Object& object = entry.graphic->Owner();
        out.push_back({&object, entry.graphic, object.Layer(), &object.Tag(),
                       roots_[static_cast<std::size_t>(entry.state.canvas)]->sortOrder, canvasPoint,
                       entry.state.canvas});
    }
}

bool UiSystem::RaycastTop(glm::vec2 pixel, UiHit& hit) const {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        const Entry& entry = entries_[i];
        glm::vec2 canvasPoint;
        if (!HitEntry(entry, pixel, canvasPoint)) continue;
        Object& object = entry.graphic->Owner();
        hit = {&object,
               entry.graphic,
               object.Layer(),
               &object.Tag(),
               roots_[static_cast<std::size_t>(entry.state.canvas)]->sortOrder,
               canvasPoint,
               entry.state.canvas};
        return true;
    }
    return false;
}

}  // namespace engine
