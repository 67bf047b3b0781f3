#pragma once
// Scene 1, drawn over the loading scene: sign in, sign up, and the three steps of a forgotten password, one
// parchment panel at a time below the game's name.

namespace engine {
class Scene;
}

namespace app {

void BuildLoginScene(engine::Scene& scene);

}  // namespace app
