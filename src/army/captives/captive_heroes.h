#pragma once
// The captives of the gameplay scene: the one prison and the one altar of the player, rebuilt by their
// start-up lists, the way home of a released hero, and the effect of an execution. What the game's registry
// does for captives lives here, under its own names.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "army/captives/captive_records.h"
#include "core/frame/base_manager.h"
#include "core/timers/speed_up_data.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace core {
struct KingdomViewTimerDataUnit;
}

namespace army {

class Prison;
class Altar;

class CaptiveHeroes final : public core::BaseManager<CaptiveHeroes> {
public:
    using core::BaseManager<CaptiveHeroes>::BaseManager;

    // What the captives need of the player's hero, of the map's marches and of the watchtower, filled by
    // those when they land. An empty hook is skipped.
    struct Hooks {
        std::function<void()> GetCurrentHero;                         // fetches the player's hero again
        std::function<void(const std::string& userid)> GetGraveyard;  // fetches the graveyard again
        std::function<bool()> heroSelected;                           // the player has a hero now
        std::function<void()> clearSelectedHero;
        // Closes the hero selection screen; nothing while it is closed.
        std::function<void()> closeHeroSelectionScreen;
        // The name of a hero by the `_id` or the `stats_key` of its static row.
        std::function<std::optional<std::string>(const std::string& id)> heroNameByStatId;
        std::function<std::optional<std::string>(const std::string& key)> heroNameByKey;
        // The `stats_key` of a hero kind by the `_id` of its static row.
        std::function<std::optional<std::string>(const std::string& id)> heroKeyByStatId;
        // Shows a hero's way home as a march on the map (the march timer is registered by the caller).
        std::function<void(core::KingdomViewTimerDataUnit& timer)> showMarch;
        std::function<void(const std::string& id, const std::string& userName, const std::string& coordinates,
                           std::int64_t arrivalTime)>
            addWatchTowerWarning;
        std::function<void(const std::string& id)> deleteWatchTowerWarning;
        // Pays a speed-up of a hero's way home.
        core::OnSpeedUp heroReturnSpeedUp;
    };
    static Hooks& hooks();

    engine::Handle<Prison> prisons;  // the player's one prison, once its list came
    engine::Handle<Altar> altars;
    // Where prison and altar objects are made from their templates.
    engine::Handle<engine::Object> captiveParent;
    // Shown for three seconds when the player executes a hero.
    engine::Handle<engine::Object> executeHeroAnimationObject;

    void Awake() override;

    // The start-up lists: the prison's captives, the altar's, and the heroes on their way home.
    void OnPrisonList(const std::string& json);
    void OnAltarList(const std::string& json);
    void OnPardonList(const std::string& json);

    // Shows a released hero's way home on the map.
    void updatePardons(const HeroReturnResponse& resp);
    // An execution: the effect, and the altars glow red.
    void OnAltarBoost();
    engine::TaskHandle PlayExecutionAnimation(bool state);
    void shiftHeroToAltar(const CharachterData::CapturedHeroDataUnit& hero, Altar& altar);

    // The prison or altar under its id, or null.
    Prison* FindPrison() const;
    Altar* FindAltar() const;

private:
    engine::Task ExecutionAnimationCor(bool state);
    // A new prison or altar from its template, replacing the one before.
    template <class Building>
    Building* MakeBuilding(std::string_view key, engine::Handle<Building>& slot);
};

}  // namespace army
