/*
 * Fills the forge's two nested lists, the categories of a gear type and then the levels of a
 * category, from the rows this element holds. `onSeeGears` opens the first list and gives each
 * category button a call back into this same element, whose `onGearSpecific` fills the second.
 * Screens, parents and colours come from the shared `GearManager`, and the new rows from the
 * registry's templates.
 */
#include "army/gear/gear_element.h"

#include "army/gear/gear_manager.h"
#include "army/gear/gear_specific_element.h"
#include "core/frame/game_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace army {
namespace {

void Put(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

void GearElement::applyData() {
    Put(gearNameText, gearDataElement.gear);
    Put(gearCategoryText, "(" + gearDataElement.category + ")");
}

void GearElement::onSeeGears() {
    GearManager* gear = GearManager::instance.TryGet();
    auto* registry = core::GameManager::GetInstance();
    if (gear == nullptr || registry == nullptr) return;
    if (engine::Object* screen = gear->selectedGearCatagoryScreen.TryGet()) screen->SetActive(true);
    engine::Object* place = gear->selectedGearCatagoryParent.TryGet();
    if (place == nullptr) return;
    for (engine::Object& child : place->Children()) {
        // Hidden first, so an old row is out of sight at once, whenever the world removes it.
        child.SetActive(false);
        child.GetWorld().Destroy(child);
    }
    const std::string type = gearDataElement.type;
    const ForgingIconsData* icons = gear->getSpriteByType(type);
    for (const std::string& category : subcats) {
        engine::Object* object = registry->CreateObjectByID(core::GameManager::KEY_GEAR_ELEMENT2, *place);
        auto* row = object != nullptr ? object->GetComponent<GearElement>() : nullptr;
        if (row == nullptr) continue;
        if (icons != nullptr) GearManager::SetIcon(row->gearIconImage, icons->sprite);
        Put(row->gearNameText, category);
        if (engine::Button* button = row->button.TryGet()) {
            // The new row gets only an icon and a name; `gearItems` stays with this element, so
            // the press must come back here. `type` and `category` are captured by copy, as the
            // press comes after this call has returned.
            button->onClick.Add(*this, [this, type, category] { onGearSpecific(type, category); });
        }
    }
}

void GearElement::onGearSpecific(const std::string& type, const std::string& category) {
    GearManager* gear = GearManager::instance.TryGet();
    auto* registry = core::GameManager::GetInstance();
    if (gear == nullptr || registry == nullptr) return;
    if (engine::Object* screen = gear->selectedGearTypeScreen.TryGet()) screen->SetActive(true);
    gear->removeGearSpecs();
    engine::Object* place = gear->selectedGearTypeParent.TryGet();
    if (place == nullptr) return;
    // This element serves its categories in turn, so the levels gathered for the last one must go.
    gearSpecificElements.clear();
    const HeroGearDataUnit* chosen = nullptr;
    for (const HeroGearDataUnit& row : gearItems) {
        if (row.type != type || row.category != category) continue;
        chosen = &row;
        gearSpecificElements.insert(gearSpecificElements.end(), row.level_specifics.begin(), row.level_specifics.end());
    }
    // No matching row leaves the opened screen without new levels.
    if (chosen == nullptr) return;
    for (const HeroGearLevelSpecific& level : gearSpecificElements) {
        engine::Object* object = registry->CreateObjectByID(core::GameManager::KEY_GEAR_SPEC_ELEMENT, *place);
        auto* entry = object != nullptr ? object->GetComponent<GearSpecificElement>() : nullptr;
        if (entry == nullptr) continue;
        entry->parentData = *chosen;
        entry->gearSpecificElement = level;
        entry->type = type;
        entry->applyData();
        engine::Image* colour = entry->gearLevelColor.TryGet();
        // Colours are indexed by the level itself: with five of them, levels 0 to 4 get one and
        // level 5 keeps what the entry has.
        if (colour != nullptr && level.level >= 0 &&
            static_cast<std::size_t>(level.level) < gear->levelViceColor.size()) {
            colour->color = gear->levelViceColor[static_cast<std::size_t>(level.level)];
        }
    }
}

}  // namespace army
