/*
 * Builds the troop selection card as a head placed by hand (picture, name, available count) over
 * one row that holds minus, slider, plus and the typed count. The holder is added to the card
 * first, so that each widget can be stored in it as it is made. After that the controls and the
 * holder work as a loop: a control's event calls a holder method, and the holder has handles to
 * the widgets it needs to update.
 */
#include "army/troops/troop_selector_row.h"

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
    engine::Object& row = kit::Panel(parent, kit::PanelKind::Parchment, 360.0f);
    // The card is the object above the panel's content, or the content itself when nothing is
    // above it.
    engine::Object& card = row.Parent() != nullptr ? *row.Parent() : row;
    card.SetName("TroopSelectionPrefab");
    auto& holder = card.AddComponent<TroopPanelReferenceHolder>();
    engine::Object& column = kit::Column(row, 6.0f);

    // The kind: its picture with the tier at its corner, its name, and how many there are to choose from.
    constexpr float kPicture = 120.0f;
    engine::RectTransform& head = kit::Block(column, "Head", {0.0f, kPicture});
    engine::RectTransform& picture = kit::Block(head.Owner(), "Picture", glm::vec2(kPicture));
    picture.Place({0.0f, 0.5f}, glm::vec2(kPicture));  // at the row's left edge, clear of the name
    engine::Object& tile = kit::IconTile(picture.Owner(), "infantry_peasants", kit::TileColour::Ink, kPicture);
    // The tile's picture is looked up by the child name "Icon"; if there is no such child,
    // iconImage stays unset.
    if (engine::Object* icon = tile.Find("Icon")) holder.iconImage = icon->GetComponent<engine::Image>();
    engine::RectTransform& tierCorner = kit::Block(picture.Owner(), "Tier", {52.0f, 52.0f});
    tierCorner.Place({1.0f, 0.0f}, {52.0f, 52.0f}, {-14.0f, 14.0f});
    holder.tierIcon = kit::IconImage(tierCorner.Owner(), "troop-tier-1", 48.0f);
    engine::RectTransform& name = engine::MakeWidget(head.Owner(), "Name");
    // The insets follow from the neighbours: 150 is the picture's 120 plus 30, and 260 is the
    // count's width of 240 plus 20. Change them together with those sizes.
    name.Stretch(kPicture + 30.0f, 0.0f, 260.0f, 0.0f);
    holder.troopName = kit::Text(name.Owner(), "", kit::theme::text::kName);
    engine::RectTransform& available = engine::MakeWidget(head.Owner(), "Available");
    available.Place({1.0f, 0.5f}, {240.0f, kPicture}, {-120.0f, 0.0f});
    holder.totalTroops = kit::Text(available.Owner(), "0", kit::theme::text::kFigure, engine::HorizontalAlign::Right);

    // The chooser: the steps round the slider, and the count typed beside them.
    engine::Object& steps = kit::Row(column, 16.0f);
    kit::FixSize(steps, 52.0f + kit::theme::kTouchMinimum);
    // Both buttons copy this handle instead of a reference, so a press after the holder is
    // destroyed finds null and is ignored.
    const engine::Handle<TroopPanelReferenceHolder> self(holder);
    kit::RoundButton(steps, kit::ButtonKind::Plain, "minus", [self] {
        if (TroopPanelReferenceHolder* live = self.TryGet()) live->SubtractOnMinus(live->decreaseBy);
    });
    engine::Slider& slider = kit::MakeSlider(steps, "How many", 0.0f, 1.0f, 0.0f);
    slider.onValueChanged.Add(holder, [&holder](float) { holder.OnSliderValue(); });
    holder.sliderVal = slider;
    kit::RoundButton(steps, kit::ButtonKind::Plain, "plus", [self] {
        if (TroopPanelReferenceHolder* live = self.TryGet()) live->AddOnPlus(live->increaseBy);
    });
    engine::InputField& count = kit::NumberField(steps, "Count");
    // The object is renamed after it is made, so a search by name must use "Selected Troops", not
    // "Count".
    count.Owner().SetName("Selected Troops");
    // A field a finger can take: the caption over a control as tall as a round button.
    if (engine::Object* control = count.Owner().Parent(); control != nullptr && control->Parent() != nullptr) {
        kit::FixSize(*control->Parent(), 52.0f + kit::theme::kTouchMinimum);
    }
    // The typed text goes to the holder as it stands; nothing here checks that it is a number.
    count.onEndEdit.Add(holder, [&holder](const std::string& text) { holder.OnTextEditEnd(text); });
    holder.troopCountSelected = count;
    return holder;
}

}  // namespace army
