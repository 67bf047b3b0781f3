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

// The embassy's pool of row templates, with the benefit rows' (whose list is in the panel).
void BuildEmbassyRows(engine::Object& canvasRoot, EmbassyManagerDeux& embassy);
// The embassy screen with its two lists, hidden, on `canvasRoot`.
void BuildEmbassyListsScreen(engine::Object& canvasRoot, EmbassyManagerDeux& embassy);
// The reinforcement screen, hidden, on `canvasRoot`; its back button also runs `onBack`. Its troop rows' template
// goes in `hubPool`.
engine::Object& BuildReinforceScreen(engine::Object& canvasRoot, EmbassyManagerDeux& embassy, ui::ObjectPool& hubPool,
                                     std::function<void()> onBack);
// `reinforce` opens the member list for choosing whom to send troops.
void BuildEmbassyPanel(engine::Object& panel, EmbassyManagerDeux& embassy, std::function<void()> reinforce);

}  // namespace alliance
