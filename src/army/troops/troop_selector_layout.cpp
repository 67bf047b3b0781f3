/*
 * Builds one troop selection card under a parent: a picture with a tier corner, a name and a
 * total, then a slider, and below it minus and plus buttons round a typed count. The widgets are
 * stored in a TroopPanelReferenceHolder on the card, and each control calls back into that same
 * holder. The caller gets the holder with its texts still at their placeholders.
 */
#include "army/troops/troop_selector_layout.h"

#include "army/troops/troop_panel_reference_holder.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace army {

TroopPanelReferenceHolder& BuildTroopSelectorRow(engine::Object& parent) {
    engine::Object& row = kit::Panel(parent, kit::PanelKind::Parchment, 420.0f);
    // The name and the holder go on the object above the one Panel returns; the panel itself
    // stands in when it has no parent.
    engine::Object& card = row.Parent() != nullptr ? *row.Parent() : row;
    card.SetName("TroopSelectionPrefab");
    auto& holder = card.AddComponent<TroopPanelReferenceHolder>();
    engine::Object& column = kit::Column(row, 6.0f);

    engine::Object& head = kit::Row(column, 20.0f);
    kit::FixSize(head, 120.0f);
    engine::Object& picture = kit::Block(head, "Picture", {120.0f, 120.0f}).Owner();
    kit::FixSize(picture, 120.0f, 120.0f);
    engine::Object& tile = kit::IconTile(picture, "rally-the-troops", kit::TileColour::Ink, 120.0f);
    holder.iconImage = kit::IconImage(tile, "rally-the-troops", 84.0f);
    engine::Object& tierCorner = kit::Block(picture, "Tier", {52.0f, 52.0f}).Owner();
    engine::RectOf(tierCorner).Place({1.0f, 0.0f}, {52.0f, 52.0f});
    holder.tierIcon = kit::IconImage(tierCorner, "rally-the-troops", 48.0f);
    holder.troopName = kit::Text(head, "", kit::theme::text::kName);
    holder.totalTroops = kit::Text(head, "0", kit::theme::text::kFigure, engine::HorizontalAlign::Right);

    engine::Slider& slider = kit::MakeSlider(column, "How many", 0.0f, 1.0f, 0.0f);
    // The value the event carries is dropped, as OnSliderValue takes no argument. The lambda keeps
    // a plain reference, so it must not run after the holder is gone.
    slider.onValueChanged.Add(holder, [&holder](float) { holder.OnSliderValue(); });
    holder.sliderVal = slider;

    engine::Object& steps = kit::Row(column, 20.0f);
    kit::FixSize(steps, kit::theme::kTouchMinimum);
    kit::RoundButton(steps, kit::ButtonKind::Plain, "minus",
                     [self = engine::Handle<TroopPanelReferenceHolder>(holder)] {
                         // The step is read at the press, so a later change to decreaseBy takes
                         // effect without rebuilding the row. Once the holder is gone TryGet gives
                         // null and the press does nothing.
                         if (TroopPanelReferenceHolder* live = self.TryGet()) live->SubtractOnMinus(live->decreaseBy);
                     });
    engine::InputField& count = kit::NumberField(steps, "Count");
    count.onEndEdit.Add(holder, [&holder](const std::string& text) { holder.OnTextEditEnd(text); });
    holder.troopCountSelected = count;
    kit::RoundButton(steps, kit::ButtonKind::Plain, "plus", [self = engine::Handle<TroopPanelReferenceHolder>(holder)] {
        if (TroopPanelReferenceHolder* live = self.TryGet()) live->AddOnPlus(live->increaseBy);
    });
    return holder;
}

}  // namespace army
