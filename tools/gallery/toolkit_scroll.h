#pragma once
// The gallery's page of scroll views, live: the VIP carousel (swipe, tap a card, step with the arrows), the item
// marquee, a list drawer and the springy letters list with its bar.

namespace engine {
class Object;
}

// Builds the page under `canvasRoot` (a canvas's object).
void BuildToolkitScrollPage(engine::Object& canvasRoot);
