/*
 * Adds a ButtonMod0 to the widget and picks the image it tints: the one on "Skin" if found, else
 * the widget's own.
 */
#include "ui/input/tap_area.h"

#include "engine/widgets/image.h"

namespace ui {

ButtonMod0& MakeTapArea(engine::Object& widget) {
    auto* own = widget.GetComponent<engine::Image>();
    if (own == nullptr) {
        own = &widget.AddComponent<engine::Image>();
        own->color = glm::vec4(0.0f);
    }
    auto& button = widget.AddComponent<ButtonMod0>();
    // Looked up once, so a skin added later is not tinted.
    engine::Object* skin = widget.Find("Skin");
    auto* tinted = skin != nullptr ? skin->GetComponent<engine::Image>() : nullptr;
    button.targetGraphic = tinted != nullptr ? tinted : own;
    button.onClickColor = kTapAreaPressedTint;
    return button;
}

}  // namespace ui
