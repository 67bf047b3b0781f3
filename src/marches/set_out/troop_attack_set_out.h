#pragma once
// The set-out screen: where the player picks the troops, and perhaps the hero, for a march started from the map
// (a castle attack, a rally or a rally joined, an encampment, a monster or a resource tile). It lists the trained
// troops a row a kind, keeps the running totals, holds the march to its size, can fill it with the strongest
// troops, and finally builds the target's request and sends it. Scouting does not come here.
//
// The map's popup names the target in `KingdomInfo` and the buttons to show, then opens the screen; the screen
// fetches the troops afresh each time. It goes back to the map by its back button, and once a reply has started
// the march.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/json/json_enum_names.h"
#include "engine/json/json_fields.h"
#include "engine/tasks/task.h"
#include "marches/set_out/set_out_effects.h"
#include "marches/set_out/set_out_send.h"
#include "marches/set_out/set_out_target.h"
#include "marches/set_out/set_out_totals.h"
#include "marches/set_out/troop_selection_algo.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
class Slider;
class Toggle;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace world {
struct SetOutButtons;
}

namespace army {
class TroopPanelReferenceHolder;
struct AllTrainedTroopsData;
}  // namespace army

namespace EnumData {

// The row template of the set-out screen's troop pool.
enum class AttackTroopUIPool : std::int32_t { TroopSelectionPrefab = 0 };
VH_JSON_ENUM(AttackTroopUIPool, TroopSelectionPrefab)

}  // namespace EnumData

namespace marches {

class TroopAttackSetOut final : public core::BaseManager<TroopAttackSetOut> {
public:
    using core::BaseManager<TroopAttackSetOut>::BaseManager;

    // The screen, and the map screen it covers.
    engine::Handle<engine::Object> attackScreen;
    engine::Handle<engine::Object> kingdomViewScreen;

    // The rally's start time, asked for at the first press of the rally button.
    engine::Handle<engine::Object> inputRallyTimePanel;
    engine::Handle<engine::InputField> rallyStartTimeField;
    engine::Handle<engine::Label> minRallyStartTimeText;
    std::int32_t minRallyStartTime = 300;
    std::int32_t maxRallyStartTime = 28800;

    engine::Handle<ui::ObjectPool> attackTroopObjectPool;
    std::vector<engine::Handle<army::TroopPanelReferenceHolder>> attackObjects;  // in the server's order

    engine::Handle<engine::Label> totalStealingCapacityText;
    engine::Handle<engine::Label> totalAttackPowerText;
    engine::Handle<engine::Label> totalAttackTimeText;
    engine::Handle<engine::Object> totalAttackTimeCell;  // the time's place among the totals
    engine::Handle<engine::Label> percentSelected;
    engine::Handle<engine::Slider> troopCumulativeSlider;

    engine::Handle<engine::Button> setOutTroopsButton;
    engine::Handle<engine::Label> setOutTroopsButtonText;
    engine::Handle<engine::Button> rallyOnOtherButton;
    engine::Handle<engine::Button> joinRallyButton;
    engine::Handle<engine::Toggle> heroToggler;
    engine::Handle<engine::Toggle> selectAllToggler;

    bool selectAllToogleSelected = false;
    std::int64_t extendedMarchSizebyHero = 0;  // 0 while the hero stays home
    SetOutTotals totals;
    TroopSelectionAlgo troopAlgo;  // the last automatic fill
    SetOutEffects effects = SetOutEffects::Research();
    // Hands what was gathered to the target's request.
    std::function<void(const SetOutSend& send)> sendMarch = SendMarch;

    // The map's opener: the buttons as the target wants them, the rally time put away, then the troops asked for.
    void OpenTroops(const world::SetOutButtons& buttons);
    void OpenTroops();
    void OnResponsereceivedInattackScreen(const army::AllTrainedTroopsData& allTrainedTroopsData);
    // Back to the map, as the back button and a started march leave it.
    void CloseAttackScreen();

    void UpdateCumulativeVal();
    std::int64_t totalTroopsSelected() const;
    bool isHeroTogglerOn() const;
    std::int64_t GetExtendendMarchSizeByHero() const;
    // What every row change ends with: the set-out button held to the march size, the automatic fill given up.
    void AfterRowChange();
    void setHeroToggler(bool isOn);
    void SelectMaxTroopsToogle(bool isOn);
    void RallyTimeImputField(const std::string& timeInSec);
    // Whether the player's own peace shield is up.
    static bool isPeaceShieldOn();
    void SetOutTroops();

    // The target the screen now works for: a castle by the action type, every other kind as it is.
    SetOutTarget CurrentTarget() const;
    // The action type that decides the time, the hero toggle and the rally limit: a castle's own, or a castle
    // attack's for every other target.
    world::ActionType ScreenActionType() const;

    void Awake() override;

    // The reply to what the screen sent has started its march: back to the map, and the hero, if it went, is
    // taken from home where the target's rule says so.
    void OnMarchStarted(SetOutTarget target, bool heroWent);

private:
    std::vector<SetOutRowNumbers> RowNumbers() const;
    std::int64_t MarchSize() const;
    void ShowMarchTime();
    void ApplyRallyLimit();
    bool StartRally(SetOutSend& send);
    void Send(const SetOutSend& send);
    engine::Task AwaitMarchStart(SetOutTarget target, bool heroWent, std::set<std::string> before);
};

}  // namespace marches
