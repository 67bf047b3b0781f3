/*
 * Builds an hourglass on a dark disc and turns it a little each frame. The component sits on the
 * mark, so the disc behind it stays still.
 */
#include "ui/popups/progress_spinner.h"

#include <cmath>

#include "art/icons/icon_catalogue.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"

namespace ui {

void ProgressSpinner::Update() {
    auto& rect = Owner().Require<engine::RectTransform>();
    const float turn = degreesPerSecond * engine::Time().unscaledDeltaTime;
    // Adding 360 before the fmod keeps the angle from going negative: at 240 degrees a second a
    // 0.05 s frame turns 12, so 5 becomes 353 and not -7.
    rect.rotation.z = std::fmod(rect.rotation.z - turn + 360.0f, 360.0f);
}

void BuildProgressSpinner(engine::Object& veil) {
    engine::RectTransform& disc = kit::Block(veil, "Spinner", {180.0f, 180.0f});
    disc.Place({0.5f, 0.5f}, {180.0f, 180.0f});
    kit::SkinImage(disc.Owner(), art::Skin::PanelInk);
    engine::RectTransform& mark = kit::Block(disc.Owner(), "Mark", {120.0f, 120.0f});
    mark.Place({0.5f, 0.5f}, {120.0f, 120.0f});
    kit::IconImage(mark.Owner(), icons::Time, 110.0f);
    mark.Owner().AddComponent<ProgressSpinner>();
}

}  // namespace ui
