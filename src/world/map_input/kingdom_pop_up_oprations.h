#pragma once
// The map's tile popup: a heading, a description, the tapped cell and one to four buttons, each with its icon and
// caption. Each opening replaces every button; a button runs its action and then closes the popup. An empty
// description takes no room.

#include <array>
#include <functional>

#include <glm/glm.hpp>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "world/map_input/kingdom_pop_up_data_unit.h"

namespace engine {
class Object;
}

namespace world {

class KingdomPopUpOprations final : public engine::Component {
public:
    // Makes one popup button under `parent` for `kind`, showing `icon` (a name of the icon catalogue) and
    // `caption`.
    using ButtonTemplate = std::function<engine::Button&(engine::Object& parent, KingdomPopUpButtonIcons kind,
                                                         const std::string& icon, const std::string& caption)>;

    engine::Handle<engine::Object> kingdomPopUp;
    engine::Handle<engine::Label> popUpHeadingText;
    engine::Handle<engine::Label> descriptionText;
    engine::Handle<engine::Label> selectedCordinatesText;
    ButtonTemplate buttonPrefab;
    engine::Handle<engine::Object> buttonSpawnner;
    std::array<std::string, kKingdomPopUpButtonIconCount> buttonIcons;     // by KingdomPopUpButtonIcons
    std::array<std::string, kKingdomPopUpButtonIconCount> buttonCaptions;  // the same
    engine::Handle<engine::Object> descriptionRow;                         // shown only with a description
    KingdomPopUpDataUnit kingdomPopUpDataUnit;
    engine::Handle<engine::Object> panel;  // the popup's card, placed beside the tapped cell

    // Places the card above or below a screen point (pixels, y down), inside the screen.
    void PlaceBeside(glm::vec2 pixel);

    // Shows `content` and returns it with its buttons in `popUpButtons`.
    KingdomPopUpDataUnit& LoadKingdomPopUp(KingdomPopUpDataUnit content);
    void CloseKingdomPopUpButton();
};

}  // namespace world
