#pragma once
// The marker on a march's line: the figure that slides from the line's start to its end as the countdown runs,
// the heroes that travel with it and, when a captured hero is carried home, the prison wagon. It keeps the cell
// the troops have reached, which a recall sends as the place to turn.
//
// It sits on the line object, whose local +x points to the start and whose x-y plane lies on the ground, and the
// line's template gives it its parts; it works on a line that has never been shown.

#include <string>

#include <glm/glm.hpp>

#include "core/timers/march_marker.h"
#include "engine/base/handle.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine

namespace marches {

class AttackScoutNotificationUnit final : public core::MarchMarker {
public:
    using core::MarchMarker::MarchMarker;

    engine::Handle<engine::Object> armies;    // slides along the line
    engine::Handle<engine::Object> attacker;  // where the moving side's hero stands
    engine::Handle<engine::Object> defender;  // where the other side's hero stands
    engine::Handle<engine::Object> armiesgo;  // the army figure, hidden for a hero alone
    engine::Handle<engine::Object> attacker_hero;
    engine::Handle<engine::Object> defender_hero;
    engine::Handle<engine::WorldSprite> baap;  // the line's strip: its width is the line's length
    engine::Handle<engine::Object> prison;
    glm::vec2 currentPositionOfTroops{0.0f};  // in cells
    glm::vec2 initialPos{0.0f};
    glm::vec2 finalPos{0.0f};

    // f = 0 at the start, 1 at the end.
    void SetArmyPosition(float completionFraction) override;
    // The hero of that stat key running at the `attacker` anchor; nothing for a key that names no hero or a hero
    // with no running figure.
    void createAttackerHero(const std::string& heroStatsKey);
    // The hero of that key in irons at the `defender` anchor.
    void createDefenderHero(const std::string& heroStatsKey);
    void setPrisonState(bool state);
};

}  // namespace marches
