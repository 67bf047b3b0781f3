#pragma once
// Scene 0: the village in the morning light behind the game's name, the download bar of the static tables and
// the loading bar of the start-up queue, with their status lines. Its LoadingManager runs the whole start.

namespace engine {
class Scene;
}

namespace app {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace app
