/*
 * Start turns the canvas height into one open and one header height and opens the first table;
 * OpenTierTable then moves the open height from LastOpened to the chosen table. Rects that are
 * gone are skipped.
 */
#include "progression/research_screen/research_tier_script.h"

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace progression {
namespace {

void SetHeight(const engine::Handle<engine::RectTransform>& rect, float height) {
    if (engine::RectTransform* live = rect.TryGet()) live->sizeDelta.y = height;
}

}  // namespace

// The height of the canvas the tables stand on, in its own units.
float ResearchTierScript::ScreenHeight() const {
    // The walk goes on to the top, so the outermost canvas without its own sorting wins; with none
    // the height is 0.
    const engine::Canvas* root = nullptr;
    for (const engine::Object* up = &Owner(); up != nullptr; up = up->Parent()) {
        if (const auto* canvas = up->GetComponent<engine::Canvas>(); canvas != nullptr && !canvas->overrideSorting) {
            root = canvas;
        }
    }
    return root != nullptr ? root->CanvasSize().y : 0.0f;
}

void ResearchTierScript::Start() {
    const float room = ScreenHeight() - 2.0f * Padding;
    // With a canvas of 1000 and Padding 50, room is 900: 765 for the open table and 45 for each
    // header, and 765 + 3 * 45 fills it exactly.
    ScrollHeight = room * 0.85f;
    ButtonHeight = room * 0.05f;
    // Without isFirstOpen the heights are worked out but no rect is touched and LastOpened stays
    // as it was.
    if (!isFirstOpen) return;
    SetHeight(Button1, ButtonHeight);
    SetHeight(Button2, ButtonHeight);
    SetHeight(Button3, ButtonHeight);
    SetHeight(Scroll1, ScrollHeight);
    SetHeight(Scroll2, kFolded);
    SetHeight(Scroll3, kFolded);
    LastOpened = Scroll1;
}

void ResearchTierScript::OpenTierTable(engine::RectTransform& tierTable) {
    // Folding comes first, so choosing the table that is already open leaves it open.
    SetHeight(LastOpened, kFolded);
    LastOpened = engine::Handle<engine::RectTransform>(tierTable);
    tierTable.sizeDelta.y = ScrollHeight;
}

}  // namespace progression
