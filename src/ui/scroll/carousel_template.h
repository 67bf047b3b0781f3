#pragma once
// The snapping carousel in the kit's look: a masked strip holding a `QUELMScrollView`, and parchment cards to
// put in it. Add the cards, then call `view->Refill()` (and again whenever the cards change).
//
//   ui::CarouselParts carousel = ui::MakeQUELMScrollView(page, 620.0f);
//   for (int level = 1; level <= 10; ++level) FillVipCard(ui::AddCarouselCard(carousel, {560, 560}, ...), level);
//   carousel.view->Refill();
//   carousel.view->ShiftContentRightBy(currentLevel - carousel.view->layoutElements.size() / 2);

#include <functional>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "ui/scroll/quelm_scroll_view.h"

namespace engine {
class Object;
}

namespace ui {

struct CarouselParts {
    engine::Handle<engine::Object> root;
    engine::Handle<QUELMScrollView> view;
    engine::Handle<engine::Object> items;  // the cards go here (the carousel's `layOutRoot`)
};

// Fills `parent`'s width, or its whole rectangle when `height` is 0.
CarouselParts MakeQUELMScrollView(engine::Object& parent, float height = 0.0f);
// A card of `size` at the carousel's end whose tap runs `onClick`; fill the returned object. A tap anywhere on the
// card, its pictures included, is the card's.
engine::Object& AddCarouselCard(const CarouselParts& carousel, glm::vec2 size, std::function<void()> onClick);

}  // namespace ui
