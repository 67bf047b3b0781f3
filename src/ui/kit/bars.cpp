/*
 * Assembles the bar pieces from widgets, skins and the kit's size helpers. InkBar makes the strip
 * and returns its object, which can then be the parent for BarButton or ResourceCell; those ask
 * for a share of the width, while ValueWell fixes its own size. The functions that show a figure
 * return its label, so the caller can change the amount later.
 */
#include "ui/kit/bars.h"

#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/press_motion.h"

namespace kit {

engine::Object& InkBar(engine::Object& parent, std::string_view name, float height, BarEdge at, float offset) {
    engine::RectTransform& bar = engine::MakeWidget(parent, std::string(name));
    // One number drives the whole layout: 1 puts the anchors and pivot at the parent's top, 0 at
    // its foot, and 1 - edge puts the brass line on the opposite side of the bar.
    const float edge = at == BarEdge::Top ? 1.0f : 0.0f;
    bar.anchorMin = {0.0f, edge};
    bar.anchorMax = {1.0f, edge};
    bar.pivot = {0.5f, edge};
    bar.sizeDelta = {0.0f, height};
    // A positive offset moves the bar inwards from either edge: 120 becomes -120 at the top and
    // stays 120 at the foot.
    bar.anchoredPosition = {0.0f, at == BarEdge::Top ? -offset : offset};
    SkinImage(bar.Owner(), art::Skin::InkFill);
    engine::RectTransform& line = engine::MakeWidget(bar.Owner(), "BrassLine");
    line.anchorMin = {0.0f, 1.0f - edge};
    line.anchorMax = {1.0f, 1.0f - edge};
    line.sizeDelta = {0.0f, theme::kBrassLine};
    SkinImage(line.Owner(), art::Skin::BrassLine);
    // Keeps a layout group on the bar from giving the line a slot among the buttons or cells.
    line.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    return bar.Owner();
}

engine::Button& BarButton(engine::Object& bar, std::string_view icon, std::string_view caption,
                          std::function<void()> onClick) {
    engine::RectTransform& rect = engine::MakeWidget(bar, std::string(caption));
    // A clear rectangle stretched over the button, so that the gaps around the icon and caption
    // take touches too.
    engine::Image& touch = engine::MakeColorRect(rect.Owner(), glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    engine::Button& button = rect.Owner().AddComponent<engine::Button>();
    if (onClick) button.onClick.Add(button, std::move(onClick));
    rect.Owner().AddComponent<PressMotion>();
    ShareWidth(rect.Owner());
    engine::RectTransform& picture = Block(rect.Owner(), "Icon", {theme::kBarIcon, theme::kBarIcon});
    picture.Place({0.5f, 1.0f}, {theme::kBarIcon, theme::kBarIcon}, {0.0f, -18.0f});
    IconImage(picture.Owner(), icon, theme::kBarIcon);
    engine::RectTransform& words = engine::MakeWidget(rect.Owner(), "Caption");
    words.Stretch(0.0f, 14.0f, 0.0f, 120.0f);
    ShadowedText(words.Owner(), caption, theme::text::kBarCaption, art::Colour::Hex(0x000000, 0.6f), 2.0f);
    return button;
}

engine::Label& ValueWell(engine::Object& parent, std::string_view icon, std::string_view figure, float width,
                         std::function<void()> onClick) {
    engine::RectTransform& well = Block(parent, std::string(icon), {width, theme::kWellHeight});
    FixSize(well.Owner(), theme::kWellHeight, width);
    SkinImage(well.Owner(), art::Skin::Well);
    // Without an action the well gets neither a Button nor the press motion, so it does not look
    // tappable.
    if (onClick) {
        engine::Button& button = well.Owner().AddComponent<engine::Button>();
        button.onClick.Add(button, std::move(onClick));
        well.Owner().AddComponent<PressMotion>();
    }
    engine::Image& mark = IconImage(well.Owner(), icon, theme::kWellIcon);
    engine::RectOf(mark.Owner()).Place({0.0f, 0.5f}, glm::vec2(theme::kWellIcon), {14.0f, 0.0f});
    return Text(well.Owner(), figure, theme::text::kWellFigure, engine::HorizontalAlign::Right, 24.0f);
}

engine::Label& ResourceCell(engine::Object& bar, std::string_view icon, std::string_view amount) {
    engine::RectTransform& cell = engine::MakeWidget(bar, std::string(icon));
    ShareWidth(cell.Owner());
    engine::Image& mark = IconImage(cell.Owner(), icon, theme::kResourceIcon);
    engine::RectOf(mark.Owner()).Place({0.0f, 0.5f}, glm::vec2(theme::kResourceIcon), {18.0f, 0.0f});
    // The icon starts at 18, so an inset of its width plus 26 leaves a gap of 8 before the amount.
    return Text(cell.Owner(), amount, theme::text::kResourceFigure, engine::HorizontalAlign::Left,
                theme::kResourceIcon + 26.0f);
}

}  // namespace kit
