/*
 * Builds march timers and lays their lines on the map. Two lookups drive the work: the row KindOf
 * finds for the march type decides which hooks, label and line a march gets, and the family table
 * below gives its colour, line template and timer list. GetKingdomViewTimer fills a record, has
 * ShowMarch lay the line through InitialArmyToEnemyPos and then attaches the label and hooks;
 * registering the result is left to the caller. The speed-up and recall hooks look up MarchHooks
 * when they fire, so their targets may be wired after a timer is built.
 */
#include "marches/march_timers/troop_attack_manager.h"

#include <any>
#include <array>

#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/look_rotation.h"
#include "engine/scene/object.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/march_hooks.h"
#include "marches/march_timers/march_kinds.h"
#include "marches/march_timers/march_rebuild.h"
#include "ui/navigation/object_pool.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using EnumData::TroopAttackPool;
using Holder = engine::Handle<engine::Object> core::TimeManager::*;

// A family's colour, line template and timer list.
struct MarchFamily {
    // A pointer to the manager's member, not a colour: the value is read when a line is laid, so
    // the scene's setting counts and the table can still be constexpr.
    glm::vec4 TroopAttackManager::* color;
    TroopAttackPool line;
    // The object handed to ProgressBar to make the bar; `node` is what the record keeps as
    // nodeToExpand.
    Holder list;
    Holder node;
};

// Indexed by the number of the MarchMasterTypes value, so the rows must keep the enum's order. The
// first and last rows share a template and timer list and differ in colour alone; the third and
// fourth share a template but have lists of their own.
constexpr std::array<MarchFamily, 5> kFamilies = {{
    {&TroopAttackManager::attackAndRallyLinesColor, TroopAttackPool::AttackBattalion,
     &core::TimeManager::attackParentTimerHolder, &core::TimeManager::attackParentTimerUINode},
    {&TroopAttackManager::scoutLineColor, TroopAttackPool::ScoutingCrow, &core::TimeManager::scoutingParentTimerHolder,
     &core::TimeManager::scoutingParentTimerUINode},
    {&TroopAttackManager::sendResourcesColor, TroopAttackPool::SingleTroopMarch,
     &core::TimeManager::resourceDonationParentTimerHolder, &core::TimeManager::resourceDonationParentTimerUINode},
    {&TroopAttackManager::troopDonationColor, TroopAttackPool::SingleTroopMarch,
     &core::TimeManager::troopDonationParentTimerHolder, &core::TimeManager::troopDonationParentTimerUINode},
    {&TroopAttackManager::heroReturnMarchColor, TroopAttackPool::AttackBattalion,
     &core::TimeManager::attackParentTimerHolder, &core::TimeManager::attackParentTimerUINode},
}};

// The unsigned index turns a negative value into a huge one, so a single comparison guards both
// ends: with five rows, 4 is the last index accepted, while 5 or -1 gives the warning and null.
const MarchFamily* FamilyOf(MarchMasterTypes family) {
    const auto index = static_cast<std::size_t>(family);
    if (index >= kFamilies.size()) {
        engine::LogWarning("marches: no march family {}", static_cast<int>(family));
        return nullptr;
    }
    return &kFamilies[index];
}

// The closure copies the three fields it needs, so it does not depend on the row. The stage
// adjusts flags on a copy of the pressed data: Going sets both, while GoingRecallOnly sets
// canRecall and leaves canShowSpeedUp as it came in.
core::OnSpeedUp SpeedUpHook(const MarchKind& kind) {
    return [path = kind.speedUp, stage = kind.stage, marchKind = kind.kind](const core::SpeedUpData& pressed) {
        core::SpeedUpData data = pressed;
        switch (stage) {
            case SpeedUpStage::Going:
                data.canRecall = true;
                data.canShowSpeedUp = true;
                break;
            case SpeedUpStage::GoingRecallOnly:
                data.canRecall = true;
                break;
            // The one stage that clears canRecall; Returning keeps whatever value the request
            // arrived with.
            case SpeedUpStage::ReturningWithoutRecall:
                data.canRecall = false;
                data.canShowSpeedUp = true;
                break;
            case SpeedUpStage::Returning:
                data.canShowSpeedUp = true;
                break;
        }
        const auto& speedUp = MarchHooks::Get().speedUp;
        if (!speedUp) {
            engine::Log("marches: no speed-up is wired for {}; skipped", data.timerID);
            return;
        }
        // The request passed on holds the six fields createKingdomViewSpeedUpData copies, with the
        // flags set above; anything else in it has its default.
        speedUp(path, marchKind, TroopAttackManager::createKingdomViewSpeedUpData(data));
    };
}

void RecallHook(const core::RecallData& recall) {
    const auto& onRecall = MarchHooks::Get().onRecallMarching;
    if (!onRecall) {
        engine::Log("marches: no recall is wired for {}; skipped", recall.timerID);
        return;
    }
    onRecall(recall);
}

// any_cast matches the exact type, not one that converts to it: an answer stored as a const char*
// gives a null pointer here and ends in the warning.
void UpdateHook(const std::any& answer) {
    if (const auto* text = std::any_cast<std::string>(&answer)) {
        MarchRebuild::updateKingdomViewTimer(*text);
    } else {
        engine::LogWarning("marches: a march rebuild without its answer's text; skipped");
    }
}

}  // namespace

// Null also comes back for a kind or family without a table row. These checks run before anything
// is created, so a null result has no bar or line to clean up. The id is not reserved here; it
// counts as running once the caller has registered the record.
std::shared_ptr<core::KingdomViewTimerDataUnit> TroopAttackManager::GetKingdomViewTimer(
    glm::ivec2 attacker, glm::ivec2 defender, const std::string& attacker_username, std::int32_t totalTime,
    std::int32_t executionTime, const std::string& timerDicID, MarchTimerTypes marchType,
    MarchMasterTypes masterMarchType, const std::optional<std::vector<std::string>>& user_hero_stats_key_arr) {
    // Without a TimeManager the duplicate check is passed over, and the record still gets its
    // line, label and hooks, but no bar and no nodeToExpand.
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers != nullptr && timers->ContainsTimerID(timerDicID)) {
        engine::Log("marches: {} runs already; no second march is built for it", timerDicID);
        return nullptr;
    }
    const MarchKind* kind = KindOf(marchType);
    const MarchFamily* family = FamilyOf(masterMarchType);
    if (kind == nullptr || family == nullptr) return nullptr;

    auto timer = std::make_shared<core::KingdomViewTimerDataUnit>();
    timer->attacker_username = attacker_username;
    timer->marchType = marchType;
    timer->masterMarchType = masterMarchType;
    timer->timeDuration = totalTime;
    timer->executedTime = executionTime;
    timer->timerDicID = timerDicID;
    timer->attackerCoordinates = attacker;
    timer->defenderCoordinates = defender;
    if (user_hero_stats_key_arr) timer->user_hero_stats_key_arr = *user_hero_stats_key_arr;

    if (timers != nullptr) {
        // `family->node` binds tighter than `->*`: the row supplies the member pointer and the
        // manager the object. For the second row this reads scoutingParentTimerUINode.
        timer->nodeToExpand = timers->*family->node;
        engine::Object* list = (timers->*family->list).TryGet();
        // Without a list object or a ProgressBar callback, timerToDestroy stays unset and the
        // march goes on without a bar.
        if (list != nullptr && timers->ProgressBar) timer->timerToDestroy = timers->ProgressBar(*list);
    }
    // ShowMarch reads the kind, family, both cells and hero keys from the record, so they must be
    // filled in before this call.
    ShowMarch(*timer);

    timer->uiData = LabelOf(*kind, attacker_username);
    if (kind->speedUp != SpeedUpPath::None) timer->onUseSeedUp = SpeedUpHook(*kind);
    if (kind->recall) timer->onRecall = RecallHook;
    if (kind->update) timer->onTimerUpdated = UpdateHook;
    return timer;
}

// The template name and colour go into the record even for a kind without a line, which returns
// after them.
void TroopAttackManager::ShowMarch(core::KingdomViewTimerDataUnit& timer) {
    const MarchKind* kind = KindOf(timer.marchType);
    const MarchFamily* family = FamilyOf(timer.masterMarchType);
    if (kind == nullptr || family == nullptr) return;
    timer.guideLinePoolElementName = std::string(engine::NameOf(family->line));
    timer.lineColor = this->*family->color;
    // Must follow the family's colour, which it replaces.
    if (core::DashboardManager::instance().isKing) timer.lineColor = kingMarchColor;
    if (!kind->line) {
        engine::Log("Not making lines for these kingdom view timers {}", engine::NameOf(timer.marchType));
        return;
    }
    AttackScoutNotificationUnit* marker = InitialArmyToEnemyPos(timer.attackerCoordinates, timer.defenderCoordinates,
                                                                timer.guideLinePoolElementName, timer.lineColor);
    // A missing line does not stop the march: attackNotificationScript stays unset, and
    // GetKingdomViewTimer still returns the record.
    if (marker == nullptr) return;
    timer.attackNotificationScript = engine::Handle<core::MarchMarker>(*marker);
    const std::vector<std::string>& keys = timer.user_hero_stats_key_arr;
    // Keys count by position: the first is the attacker's hero, the second the defender's. One key
    // shows the attacker alone; those past the second are ignored.
    if (!keys.empty()) marker->createAttackerHero(keys[0]);
    if (keys.size() >= 2) marker->createDefenderHero(keys[1]);
    if (timer.masterMarchType == MarchMasterTypes::hero) {
        if (engine::Object* army = marker->armiesgo.TryGet()) army->SetActive(false);
    }
    if (timer.marchType == MarchTimerTypes::heroReturning || timer.marchType == MarchTimerTypes::heroPardon) {
        marker->setPrisonState(false);
    }
}

// Fits one pooled line to the march: as long as the distance between the two cells, placed at
// their midpoint and turned along the way of travel.
AttackScoutNotificationUnit* TroopAttackManager::InitialArmyToEnemyPos(glm::ivec2 attacker, glm::ivec2 defender,
                                                                       const std::string& guideLinePoolElementName,
                                                                       glm::vec4 color) {
    const glm::vec3 start = world::KingdomInputUI::GetCellPositionFromCoordinates(attacker, 1.0f);
    const glm::vec3 end = world::KingdomInputUI::GetCellPositionFromCoordinates(defender, 1.0f);
    const float length = glm::distance(start, end);
    ui::ObjectPool* pool = troopAttackNotifierPool.TryGet();
    engine::Object* line = pool != nullptr ? pool->GetObjectFromPool(guideLinePoolElementName) : nullptr;
    auto* marker = line != nullptr ? line->GetComponent<AttackScoutNotificationUnit>() : nullptr;
    if (marker == nullptr) {
        engine::LogError("marches: no line template \"{}\"", guideLinePoolElementName);
        // The pool did hand out an object, but one without the marker component; nobody would hold
        // it after this return, so it goes back.
        if (line != nullptr) ui::ObjectPool::ReturnObjectToPool(*line);
        return nullptr;
    }
    // Written on every use, since a pooled line may still carry the length and colour of an
    // earlier march.
    if (engine::WorldSprite* strip = marker->baap.TryGet()) {
        strip->size = {length, notifierTileSize};
        strip->color = color;
    }
    // Half the length on either side of the midpoint reaches both cells: ends at x = 2 and x = 6
    // give length 4 and centre 4.
    line->SetWorldPosition((start + end) * 0.5f + glm::vec3(0.0f, troopHeight, 0.0f));
    // Normalising a zero vector divides by zero. A march from a cell to itself therefore keeps the
    // rotation the line had, and its marker is still returned.
    if (length > 1e-5f) {
        const glm::vec3 forward = glm::normalize(end - start);
        // The right factor acts first: the fixed turn sets the strip in its own space, then
        // LookRotation aims it along the march. Quaternion products do not commute, so the order
        // matters.
        line->SetWorldRotation(engine::LookRotation(forward, {0.0f, 1.0f, 0.0f}) *
                               engine::QuatFromEuler({90.0f, 0.0f, -90.0f}));
    } else {
        engine::LogWarning("marches: a march from cell ({}, {}) to itself has no direction", attacker.x, attacker.y);
    }
    // Cell coordinates, unlike the world positions above. The marker starts at the attacker's cell
    // even if part of the march time has already run.
    marker->initialPos = glm::vec2(attacker);
    marker->finalPos = glm::vec2(defender);
    marker->currentPositionOfTroops = marker->initialPos;
    return marker;
}

core::OnSpeedUp TroopAttackManager::SpeedUpHookOf(MarchTimerTypes kind) {
    const MarchKind* row = KindOf(kind);
    return row != nullptr && row->speedUp != SpeedUpPath::None ? SpeedUpHook(*row) : core::OnSpeedUp{};
}

// Copies field by field, so a field added to SpeedUpData is dropped here until it is listed too.
core::SpeedUpData TroopAttackManager::createKingdomViewSpeedUpData(const core::SpeedUpData& data) {
    core::SpeedUpData copy;
    copy.timerID = data.timerID;
    copy.packData = data.packData;
    copy.quantity = data.quantity;
    copy.type = data.type;
    copy.canShowSpeedUp = data.canShowSpeedUp;
    copy.canRecall = data.canRecall;
    return copy;
}

}  // namespace marches
