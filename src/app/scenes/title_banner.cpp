/*
 * Draws an ink ribbon anchored to the top centre of the canvas, with the name and the motto as two
 * stretched children whose insets share out its height.
 */
#include "app/scenes/title_banner.h"

#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"

namespace app {

void TitleBanner(engine::Object& canvasRoot) {
    engine::RectTransform& ribbon = engine::MakeWidget(canvasRoot, "Title", {860.0f, 250.0f});
    ribbon.Place({0.5f, 1.0f}, {860.0f, 250.0f}, {0.0f, -210.0f});
    kit::SkinImage(ribbon.Owner(), art::Skin::PanelInk);
    engine::RectTransform& words = engine::MakeWidget(ribbon.Owner(), "Name");
    // Of the ribbon's 250 units the insets 70 and 10 leave 170 for the name.
    words.Stretch(20.0f, 70.0f, 20.0f, 10.0f);
    kit::ShadowedText(words.Owner(), "VARNHOLT", kit::theme::text::kGameTitle, art::Colour::Hex(0x000000, 0.7f), 5.0f);
    engine::RectTransform& motto = engine::MakeWidget(ribbon.Owner(), "Motto");
    // The insets 18 and 180 leave 52 units. This strip meets the name's without overlap, since 180
    // + 70 = 250; change one inset and the other must follow.
    motto.Stretch(20.0f, 18.0f, 20.0f, 180.0f);
    kit::Text(motto.Owner(), "Build. Rule. Conquer.", kit::theme::text::kMotto, engine::HorizontalAlign::Center);
}

}  // namespace app
