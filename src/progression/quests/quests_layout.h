#pragma once
// The quest screen: a Daily tab with the renewal clock and its rows, and an Empire tab whose categories open
// into their quests. Also the templates of a quest row and a category tab, and the quest button's animation.

namespace engine {
class Object;
}

namespace core {
class GameManager;
}

namespace progression {

class QuestManager;

// Builds the screen, hidden, under `canvasRoot` and registers the row and tab templates; returns its root.
engine::Object& BuildQuestScreen(engine::Object& canvasRoot, QuestManager& quests, core::GameManager& game);
// Gives the gameplay screen's quest button the animation that runs while a quest can be claimed.
void AnimateQuestButton(engine::Object& button, QuestManager& quests);

}  // namespace progression
