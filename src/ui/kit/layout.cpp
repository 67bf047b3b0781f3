/*
 * Makes the containers that a screen's pieces are stacked in, and the small separators between
 * them. Column and Row attach layout groups that size their children, so a piece's height comes
 * from its layout settings, such as those FixSize writes, and not from its rectangle. Panel
 * returns an inner object for the content, whereas Column and Row return the object that holds the
 * group. Heading, Divider and Space return nothing, so they can't be changed through this
 * interface once made.
 */
#include "ui/kit/layout.h"

#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"

namespace kit {

engine::Object& Column(engine::Object& parent, float spacing, float margin) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "Column");
    rect.Stretch(margin, margin, margin, margin);
    auto& column = rect.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.childForceExpandWidth = true;
    column.controlChildWidth = true;
    // The group sets the children's heights from their layout settings, so a size written straight
    // to a child's rectangle doesn't last.
    column.controlChildHeight = true;
    return rect.Owner();
}

engine::Object& Row(engine::Object& parent, float spacing) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "Row");
    auto& row = rect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childForceExpandWidth = true;
    row.controlChildWidth = true;
    row.controlChildHeight = true;
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    return rect.Owner();
}

engine::Object& Panel(engine::Object& parent, PanelKind kind, float height) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "Panel");
    // A negative height counts as none, and the panel then fills its parent. Inside a column give
    // a height, because the group there takes its size from the layout element.
    if (height > 0.0f) {
        FixSize(rect.Owner(), height);
    } else {
        rect.Stretch();
    }
    SkinImage(rect.Owner(), kind == PanelKind::Ink ? art::Skin::PanelInk : art::Skin::PanelParchment);
    engine::RectTransform& content = engine::MakeWidget(rect.Owner(), "Content");
    const float padding = theme::kPopupPadding / 2.0f;
    content.Stretch(padding, padding, padding, padding);
    // This is the inner content, not the panel: hiding it leaves the skin showing, so hide its
    // parent to hide the whole panel.
    return content.Owner();
}

void Heading(engine::Object& column, std::string_view text) {
    // The words at their own width, then the line taking the rest and fading out to the right.
    engine::RectTransform& rect = engine::MakeWidget(column, "Heading");
    FixSize(rect.Owner(), 64.0f);
    auto& row = rect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 22.0f;
    row.childAlignment = engine::LayoutAlignment::MiddleLeft;
    row.controlChildWidth = row.controlChildHeight = true;
    // The row places its children in the order they are made, so the words must come before the
    // line.
    engine::Label& label = Text(rect.Owner(), text, theme::text::kSection);
    label.style.overflow = engine::TextOverflow::Overflow;
    engine::RectTransform& line = engine::MakeWidget(rect.Owner(), "Line");
    auto& stretch = line.Owner().AddComponent<engine::LayoutElement>();
    // Asks for no width of its own and takes what is left: in a column 800 wide with words 300
    // wide, the line gets 800 - 300 - 22 = 478.
    stretch.preferredWidth = 0.0f;
    stretch.flexibleWidth = 1.0f;
    stretch.minHeight = stretch.preferredHeight = 3.0f;
    // The skin is ignored by the layout, so the plain Line widget round it is what the row sizes.
    SkinImage(line.Owner(), art::Skin::Divider);
}

void Divider(engine::Object& column) {
    engine::RectTransform& rect = engine::MakeWidget(column, "Divider");
    FixSize(rect.Owner(), theme::kBrassLine);
    SkinImage(rect.Owner(), art::Skin::BrassLine);
    // There is no layout group here, so the stud keeps its own size and adds nothing to the
    // divider's height in the column.
    engine::RectTransform& stud = engine::MakeWidget(rect.Owner(), "Stud", glm::vec2(theme::kBrassStud));
    SkinImage(stud.Owner(), art::Skin::BrassStud);
}

void Space(engine::Object& column, float height) {
    engine::RectTransform& rect = engine::MakeWidget(column, "Space");
    // The column's spacing still applies on both sides: a space of 20 in a column spaced by 14
    // parts its neighbours by 48.
    FixSize(rect.Owner(), height);
}

}  // namespace kit
