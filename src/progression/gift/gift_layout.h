#pragma once
// The personal gift on the gameplay screen: the gift button's ready bounce and countdown, the gift panel with
// its Claim button, and the reward popup whose rows other features fill too.

namespace engine {
class Object;
}

namespace progression {

class GiftSystemManager;

// Dresses the gameplay screen's gift button and builds the panel and the popup, hidden, under `canvasRoot`.
// Returns the gift panel, which the gift button opens.
engine::Object& BuildGiftScreens(engine::Object& canvasRoot, engine::Object& giftButton, GiftSystemManager& gift);

}  // namespace progression
