#pragma once
// The training screen's eleven info texts about the shown kind (tier, name, strong and weak points, health,
// attack and defence after research and VIP, count, load, speed, upkeep). Each time the screen opens, its
// counts arrive or the kind changes, they fade out one by one taking their new values, and fade back in one by
// one from a moment after the start; the screen's back button waits until the last one is in.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {
class Label;
}

namespace army {

class ADppearInfo final : public engine::Component {
public:
    struct TroopInfoDataUI {
        std::string troopInfoString;
        glm::vec4 troopInfoDataColor{1.0f};
    };

    glm::vec4 researchModifiedColorSwatch{0.56f, 0.94f, 0.56f, 1.0f};
    glm::vec4 tierNameTextColor{1.0f, 0.867f, 0.439f, 1.0f};
    glm::vec4 troopNameTextColor{1.0f, 0.957f, 0.855f, 1.0f};
    std::vector<engine::Handle<engine::Label>> allTextFields;  // at most eleven, in the order of UpdateTextFor
    float speed = 15.0f;                                       // alpha per second
    // From a transition's start to its fade-in: more than two fades, so that no text is faded in before its
    // fade-out has ended.
    float ShowAfterTime = 2.5f / 15.0f;
    int indexTurnOff = 0;
    int indexTurnOn = 0;
    bool isOnTransit = false;

    // Starts a transition; false (nothing done) outside the training screen.
    bool DoTransitionOfTextToUpdateValues();
    bool isTransitioning() const { return isOnTransit; }
    // The new value of text `index` for the selected kind, or none.
    std::optional<TroopInfoDataUI> UpdateTextFor(int index) const;

private:
    engine::Task TransitOffAlpha(int index, glm::vec4 color);
    engine::Task TransitOnAlpha(int index);
    engine::Task RunTimerForDelay();
    void NextFadeOut();
    void EndTransition();
};

}  // namespace army
