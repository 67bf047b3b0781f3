#pragma once
// The embassy's screens: its panel in the building screen (the way to its lists, and its benefits by level), the
// embassy screen with the troops sent and received, and the reinforcement screen where troops for a member are
// chosen. The troop rows' template goes in the hub's pool.

#include <functional>

namespace engine {
class Object;
}

namespace ui {
class ObjectPool;
}

namespace alliance {

class EmbassyManagerDeux;

// Both screens, hidden, on `canvasRoot`; returns the reinforcement screen, whose back button also runs
// `backFromDonation`.
engine::Object& BuildEmbassyScreens(engine::Object& canvasRoot, EmbassyManagerDeux& embassy, ui::ObjectPool& hubPool,
                                    std::function<void()> backFromDonation);
// `reinforce` opens the member list for choosing whom to send troops.
void BuildEmbassyPanel(engine::Object& panel, EmbassyManagerDeux& embassy, std::function<void()> reinforce);

}  // namespace alliance
