#pragma once
// The VIP screen: the level, its band of points and the level buttons; the carousel of level pages with their
// benefits; and the point and validity packs with the validity timer.

namespace engine {
class Object;
}

namespace progression {

class VIPManager;

// Builds the screen, hidden, under `canvasRoot`, and gives `vip` its places and templates.
engine::Object& BuildVipScreen(engine::Object& canvasRoot, VIPManager& vip);
// Fills the gameplay screen's VIP button: its crown, level badge and the blink while VIP is off.
void DressVipButton(engine::Object& button, VIPManager& vip);

}  // namespace progression
