/*
 * Fills the tile popup from a content record, places its card beside a point of the map and hides
 * it again. LoadKingdomPopUp keeps the record as the component's own state, rebuilds the button
 * row through buttonPrefab and returns that same record with handles to the new buttons.
 * PlaceBeside measures the card's present content, so it belongs after the load.
 */
#include "world/map_input/kingdom_pop_up_oprations.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/layout_measure.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/sound/sound_manager.h"

namespace world {

KingdomPopUpDataUnit& KingdomPopUpOprations::LoadKingdomPopUp(KingdomPopUpDataUnit content) {
    if (engine::Object* spawner = buttonSpawnner.TryGet()) {
        // Hidden now, so that this frame's layout has only the new buttons, and gone at the frame's end.
        std::vector<engine::Object*> old;
        // Collected first, so that the children are not walked while they are being hidden and
        // destroyed.
        for (engine::Object& child : spawner->Children()) old.push_back(&child);
        for (engine::Object* child : old) {
            child->SetActive(false);
            engine::Destroy(*child);
        }
    }
    // The returned reference is to this member, so the next load overwrites what an earlier caller
    // still refers to.
    kingdomPopUpDataUnit = std::move(content);
    KingdomPopUpDataUnit& shown = kingdomPopUpDataUnit;
    if (engine::Object* popup = kingdomPopUp.TryGet()) popup->SetActive(true);
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::KingdomViewPopUpOpenSound);
    if (auto* heading = popUpHeadingText.TryGet()) kit::SetShadowedText(*heading, shown.popUpHeading);
    if (auto* description = descriptionText.TryGet()) description->SetText(shown.description);
    if (engine::Object* row = descriptionRow.TryGet()) row->SetActive(!shown.description.empty());
    if (auto* cell = selectedCordinatesText.TryGet()) cell->SetText(shown.selectedCordinates);

    // A negative count becomes zero. Every slot starts as an empty handle, so a button skipped
    // below leaves its slot empty and the others keep their index.
    shown.popUpButtons.assign(static_cast<std::size_t>(std::max(shown.noOfButtons, 0)), {});
    engine::Object* spawner = buttonSpawnner.TryGet();
    for (std::size_t i = 0; i < shown.popUpButtons.size(); ++i) {
        if (spawner == nullptr || !buttonPrefab || i >= shown.buttonNames.size() ||
            i >= shown.onOKButtonPressed.size()) {
            engine::LogError("KingdomPopUpOprations: popup button {} has no place, icon or action", i);
            continue;
        }
        const KingdomPopUpButtonIcons kind = shown.buttonNames[i];
        const auto icon = static_cast<std::size_t>(kind);
        // A kind beyond the icon table still gets a working button, but with an empty icon and
        // caption and without a name from the table.
        const bool known = icon < buttonIcons.size();
        engine::Button& button = buttonPrefab(*spawner, kind, known ? buttonIcons[icon] : std::string(),
                                              known ? buttonCaptions[icon] : std::string());
        if (known) button.Owner().SetName(std::string(kKingdomPopUpButtonNames[icon]));
        // Copied into the click handler, so that a click does not depend on the record, which the
        // next load replaces.
        std::function<void()> action = shown.onOKButtonPressed[i];
        button.onClick.Add(*this, [this, action] {
            if (action) action();
            CloseKingdomPopUpButton();
        });
        shown.popUpButtons[i] = engine::Handle<engine::Button>(button);
    }
    return shown;
}

void KingdomPopUpOprations::PlaceBeside(glm::vec2 pixel) {
    engine::Object* card = panel.TryGet();
    if (card == nullptr) return;
    const engine::Canvas* canvas = nullptr;
    // The search starts at the card itself and climbs, so the nearest canvas gives the units;
    // without one the card stays where it was.
    for (engine::Object* at = card; at != nullptr && canvas == nullptr; at = at->Parent()) {
        canvas = at->GetComponent<engine::Canvas>();
    }
    if (canvas == nullptr) return;
    // Clear of the bars at the top and the foot, and of the cell with its object standing on it. The card hangs
    // from its edge nearest the cell, so that its height, which follows its content, grows away from the cell.
    constexpr float kTopClear = 360.0f, kFootClear = 340.0f, kGap = 150.0f, kSide = 24.0f;
    engine::RectTransform& rect = engine::RectOf(*card);
    // Its height follows its content, which has just changed and is laid out only later in the frame.
    glm::vec2 whole = rect.sizeDelta;
    if (const auto* fitter = card->GetComponent<engine::ContentSizeFitter>();
        fitter != nullptr && fitter->vertical != engine::ContentSizeFitter::Fit::Unconstrained) {
        whole.y = engine::MeasureObject(*card, 1, whole.x).preferred;
    }
    const glm::vec2 size = canvas->CanvasSize();
    const glm::vec2 cell = canvas->PixelToCanvas(pixel);
    // Canvas y grows upwards. On a canvas 1920 high, a cell at 500 lies in the lower half, so the
    // card stands on its bottom edge at 650; a cell at 1500 hangs it by its top edge at 1350.
    const bool above = cell.y < size.y * 0.5f;
    rect.pivot = {0.5f, above ? 0.0f : 1.0f};
    glm::vec2 at{cell.x, above ? cell.y + kGap : cell.y - kGap};
    const float half = whole.x * 0.5f;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A card 600 wide on a canvas 1080 wide keeps its centre between 324 and 756.
    at.x = std::clamp(at.x, half + kSide, std::max(half + kSide, size.x - half - kSide));
    if (above) {
        at.y = std::clamp(at.y, kFootClear, std::max(kFootClear, size.y - kTopClear - whole.y));
    } else {
        // Here y is the card's top edge, so its height counts against the foot: a card 400 high
        // cannot hang lower than 740.
        at.y = std::clamp(at.y, kFootClear + whole.y, std::max(kFootClear + whole.y, size.y - kTopClear));
    }
    rect.anchoredPosition = at;
}

void KingdomPopUpOprations::CloseKingdomPopUpButton() {
    // Only hides the popup; its buttons and record stay until the next load.
    if (engine::Object* popup = kingdomPopUp.TryGet()) popup->SetActive(false);
}

}  // namespace world
