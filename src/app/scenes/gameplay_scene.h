#pragma once
// Scene 2: the kingdom as the player rules it. The castle view (the city behind the bars), the bars
// with a place for every opener, the main menu screens in their order, and the managers of the core.

namespace engine {
class Scene;
}

namespace app {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace app
