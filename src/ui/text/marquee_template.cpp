/*
 * Builds the scrolling labels: a masked background with two copies of one label inside, and a
 * scroll component on the background that is handed both. The two public makers differ only in the
 * component type they pass to Build. The copies start with empty text; the component's
 * ShowMarqueeString later fills them and sets the scroll going.
 */
#include "ui/text/marquee_template.h"

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/marquee_text_effect.h"
#include "ui/text/marquee_text_manager1.h"

namespace ui {

namespace {

// One copy of the text: on one line, as wide as its text, its left end at the background's left end.
engine::Label& TextCopy(engine::Object& background, const kit::theme::TextStyle& style, std::string name) {
    engine::TextSettings settings = kit::SettingsOf(style);
    settings.overflow = engine::TextOverflow::Overflow;
    settings.vertical = engine::VerticalAlign::Middle;
    settings.markup = false;  // names of other players: drawn as they are
    engine::Label& label = engine::MakeLabel(background, "", settings, kit::Rgba(style.colour), std::move(name));
    label.raycastTarget = false;
    engine::RectTransform& rect = engine::RectOf(label.Owner());
    // With both horizontal anchors and the pivot at 0, anchoredPosition.x is the distance from the
    // background's left edge to the copy's left end, and sizeDelta.x is the copy's width. The
    // scroll code relies on both when it measures and places the copies.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 0.5f};
    rect.sizeDelta = glm::vec2(0.0f);
    rect.anchoredPosition = glm::vec2(0.0f);
    label.Owner().AddComponent<engine::ContentSizeFitter>().horizontal = engine::ContentSizeFitter::Fit::PreferredSize;
    return label;
}

template <class Marquee>
Marquee& Build(engine::Object& parent, glm::vec2 size, const kit::theme::TextStyle& style, std::string name) {
    engine::RectTransform& background = engine::MakeWidget(parent, std::move(name), size);
    background.Owner().AddComponent<engine::RectMask>();
    engine::Label& first = TextCopy(background.Owner(), style, "First");
    engine::Label& second = TextCopy(background.Owner(), style, "Second");
    // The second copy stays hidden until a text proves wider than the background; a text that fits
    // needs only the first.
    second.Owner().SetActive(false);
    Marquee& marquee = background.Owner().AddComponent<Marquee>();
    marquee.first = first;
    marquee.second = second;
    return marquee;
}

}  // namespace

MarqueeTextManager1& MakeMarqueeLabel(engine::Object& parent, glm::vec2 size, const kit::theme::TextStyle& style,
                                      std::string name) {
    return Build<MarqueeTextManager1>(parent, size, style, std::move(name));
}

MarqueeTextEffect& MakeMarqueeEffectLabel(engine::Object& parent, glm::vec2 size, const kit::theme::TextStyle& style,
                                          std::string name) {
    return Build<MarqueeTextEffect>(parent, size, style, std::move(name));
}

}  // namespace ui
