#pragma once
// The king ranking's screen: the countdown to the next ranking, a page of lords and the pager.

namespace engine {
class Object;
}

namespace messaging {

class KingSystemManager;

// Builds the screen, hidden, on `canvasRoot`, and returns it.
engine::Object& BuildRankingScreen(engine::Object& canvasRoot, KingSystemManager& ranking);

}  // namespace messaging
