#pragma once
// The game's name as the loading and login screens show it: gold Cinzel on an ink ribbon near the top.

namespace engine {
class Object;
}

namespace app {

void TitleBanner(engine::Object& canvasRoot);

}  // namespace app
