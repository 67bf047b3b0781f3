/*
 * Runs one row of the stronghold's building list. A tap asks StrongholdManagerDeux to add or clear
 * the child rows, while the row keeps its own open flag and arrows. Text and image setters skip
 * widgets that are gone.
 */
#include "city/stronghold/stronghold_element.h"

#include "city/stronghold/stronghold_manager_deux.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace city {

void StrongholdElement::ShowBuildings() {
    StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet();
    if (stronghold == nullptr) return;
    if (isOpen) {
        stronghold->ClearAllBuildingsChildrens();
        return;
    }
    // The flag and arrows are set after the call, so the row ends up open whatever the call did to
    // them.
    stronghold->ShowAllChildBuildings(*this, buildings);
    ShowArrows(true);
    isOpen = true;
}

// Exactly one arrow shows at a time: side when folded, down when open.
void StrongholdElement::ShowArrows(bool open) {
    if (engine::Object* side = sideArrow.TryGet()) side->SetActive(!open);
    if (engine::Object* down = downArrow.TryGet()) down->SetActive(open);
}

void StrongholdElement::SetElements(const engine::Sprite& sprite, const std::string& buildingName,
                                    const std::string& buildingLevel) {
    if (engine::Image* image = buildingElementUIImage.TryGet()) image->sprite = sprite;
    if (engine::Label* name = buildingText.TryGet()) name->SetText(buildingName);
    UpdateElement(buildingLevel);
}

void StrongholdElement::UpdateElement(const std::string& level) {
    if (engine::Label* text = buildingLevelText.TryGet()) text->SetText(level);
}

// Read from the label itself, so it is empty without one.
std::string StrongholdElement::Name() const {
    const engine::Label* name = buildingText.TryGet();
    return name != nullptr ? name->Text() : std::string();
}

}  // namespace city
