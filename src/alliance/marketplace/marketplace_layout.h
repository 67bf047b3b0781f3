#pragma once
// The marketplace's screens: its panel in the building screen (the way to the member list), and the resource
// screen with a slider for each of the five resources.

#include <functional>

namespace engine {
class Object;
}

namespace alliance {

class MarketplaceManagerDeux;

// The resource screen, hidden, on `canvasRoot`; its back button also runs `onBack`.
engine::Object& BuildResourceScreen(engine::Object& canvasRoot, MarketplaceManagerDeux& market,
                                    std::function<void()> onBack);
void BuildMarketplacePanel(engine::Object& panel, MarketplaceManagerDeux& market);

}  // namespace alliance
