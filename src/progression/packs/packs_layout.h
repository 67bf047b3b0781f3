#pragma once
// The pack offer screen and its card and reward row templates.

namespace engine {
class Object;
}

namespace progression {

class IAPManager;

// Builds the screen, hidden, under `canvasRoot`; returns its root, which the offers button opens.
engine::Object& BuildPackScreen(engine::Object& canvasRoot, IAPManager& iap);

}  // namespace progression
