#include "world/map_input/kingdom_pop_up_oprations.h"

#include <cstddef>
#include <vector>

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/sound/sound_manager.h"

namespace world {

KingdomPopUpDataUnit& KingdomPopUpOprations::LoadKingdomPopUp(KingdomPopUpDataUnit content) {
    if (engine::Object* spawner = buttonSpawnner.TryGet()) {
        // Hidden now, so that this frame's layout has only the new buttons, and gone at the frame's end.
        std::vector<engine::Object*> old;
        for (engine::Object& child : spawner->Children()) old.push_back(&child);
        for (engine::Object* child : old) {
            child->SetActive(false);
            engine::Destroy(*child);
        }
    }
    kingdomPopUpDataUnit = std::move(content);
    KingdomPopUpDataUnit& shown = kingdomPopUpDataUnit;
    if (engine::Object* popup = kingdomPopUp.TryGet()) popup->SetActive(true);
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::KingdomViewPopUpOpenSound);
    if (auto* heading = popUpHeadingText.TryGet()) heading->SetText(shown.popUpHeading);
    if (auto* description = descriptionText.TryGet()) description->SetText(shown.description);
    if (auto* cell = selectedCordinatesText.TryGet()) cell->SetText(shown.selectedCordinates);

    shown.popUpButtons.assign(static_cast<std::size_t>(std::max(shown.noOfButtons, 0)), {});
    engine::Object* spawner = buttonSpawnner.TryGet();
    for (std::size_t i = 0; i < shown.popUpButtons.size(); ++i) {
        if (spawner == nullptr || !buttonPrefab || i >= shown.buttonNames.size() ||
            i >= shown.onOKButtonPressed.size()) {
            engine::LogError("KingdomPopUpOprations: popup button {} has no place, icon or action", i);
            continue;
        }
        const auto icon = static_cast<std::size_t>(shown.buttonNames[i]);
        engine::Button& button = buttonPrefab(*spawner, icon < buttonIcons.size() ? buttonIcons[icon] : std::string());
        if (icon < buttonIcons.size()) button.Owner().SetName(std::string(kKingdomPopUpButtonNames[icon]));
        std::function<void()> action = shown.onOKButtonPressed[i];
        button.onClick.Add(*this, [this, action] {
            if (action) action();
            CloseKingdomPopUpButton();
        });
        shown.popUpButtons[i] = engine::Handle<engine::Button>(button);
    }
    return shown;
}

void KingdomPopUpOprations::CloseKingdomPopUpButton() {
    if (engine::Object* popup = kingdomPopUp.TryGet()) popup->SetActive(false);
}

}  // namespace world
