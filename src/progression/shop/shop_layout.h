#pragma once
// The shop's screens: Items, Shop and Alliance Shop, each with the four tabs' lists, the row template and the
// quantity slider. The manager is given its places and templates; its own set-up fills the lists.

namespace engine {
class Object;
}

namespace progression {

class ShopManagerDeux;

// Builds the shop, hidden, under `canvasRoot`, and gives `shop` its places; returns the shop's root.
engine::Object& BuildShopScreens(engine::Object& canvasRoot, ShopManagerDeux& shop);

}  // namespace progression
