#pragma once
// The object kept for the whole run: the popup service, and through it every popup and the progress circle.

namespace engine {
class World;
}

namespace app {

void BuildPersistentObject(engine::World& world);

}  // namespace app
