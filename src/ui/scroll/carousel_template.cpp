/*
 * Builds the carousel's objects and its cards in code. MakeQUELMScrollView returns handles to the
 * masked strip, its view and the row, and AddCarouselCard uses the row handle, so the row must
 * still be alive when a card is added.
 */
#include "ui/scroll/carousel_template.h"

#include "art/skins/skins.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"

namespace ui {

CarouselParts MakeQUELMScrollView(engine::Object& parent, float height) {
    CarouselParts parts;
    engine::RectTransform& root = engine::MakeWidget(parent, "Carousel");
    if (height > 0.0f) {
        kit::FixSize(root.Owner(), height);
        root.anchorMin = {0.0f, 0.5f};
        root.anchorMax = {1.0f, 0.5f};
        root.sizeDelta = {0.0f, height};
    } else {
        root.Stretch();
    }
    root.Owner().AddComponent<engine::Image>().color = glm::vec4(0.0f);  // takes the drags between cards
    root.Owner().AddComponent<engine::RectMask>();
    engine::RectTransform& items = engine::MakeWidget(root.Owner(), "Items", glm::vec2(0.0f));
    parts.root = &root.Owner();
    parts.items = &items.Owner();
    // `layOutRoot` is set only after the component is added, so a wake inside AddComponent would
    // find no items; cards added later are placed once Refill collects them.
    QUELMScrollView& view = root.Owner().AddComponent<QUELMScrollView>();
    view.layOutRoot = &items;
    parts.view = &view;
    return parts;
}

engine::Object& AddCarouselCard(const CarouselParts& carousel, glm::vec2 size, std::function<void()> onClick) {
    const art::SkinSprite& look = art::Skins::Shared().Get(art::Skin::PanelParchment);
    engine::Image& card = engine::MakeImage(carousel.items.Get(), look.sprite, glm::vec4(1.0f), "Card");
    card.type = engine::Image::Type::Sliced;
    engine::RectOf(card.Owner()).sizeDelta = size;
    QUELMSVButton& button = card.Owner().AddComponent<QUELMSVButton>();
    // An empty function is not added, as calling one throws; such a card still tints and snaps.
    if (onClick) button.clickEvent.Add(std::move(onClick));
    return card.Owner();
}

}  // namespace ui
