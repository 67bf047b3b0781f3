/*
 * Keeps a row of models with one in view, and moves the row itself to change which one that is.
 * ArrangeSoldiers fills inSeenObjs, and the later lookups, indexes and step bounds all work on
 * that list. The shown kind is held as TroopManager's selection, so a step starts from that
 * selection and not from the stored index. Step swaps the two models at once and then starts
 * Transit, which slides the row over several frames while onTransit holds off further steps.
 */
#include "army/barracks/hanger_arranger.h"

#include "army/barracks/adppear_info.h"
#include "army/barracks/barrack_system.h"
#include "army/barracks/move_model_new.h"
#include "army/barracks/troop_line.h"
#include "army/troops/troop_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace army {
namespace {

// Transit ends once the row is nearer to its target than this; its last move lands on the target
// itself, so the tolerance only has to absorb rounding.
constexpr float kArrived = 0.01f;

// Null when the model is gone or carries no such component, so a caller checks once for both.
const CharacterIDTransformGetter* IdOf(const engine::Handle<engine::Object>& model) {
    const engine::Object* object = model.TryGet();
    return object != nullptr ? object->GetComponent<CharacterIDTransformGetter>() : nullptr;
}

void Select(const std::string& id) {
    if (TroopManager* troops = TroopManager::instance.TryGet())
        troops->troopDataUnitSelected = troops->GetTroopDataUnit(id);
}

// With no barracks system or no text object the answer is false, so their absence does not block
// stepping.
bool TextsFading() {
    const BarrackSystem* system = BarrackSystem::instance.TryGet();
    const ADppearInfo* info = system != nullptr ? system->appearDisAppearText.TryGet() : nullptr;
    return info != nullptr && info->isOnTransit;
}

}  // namespace

// Model i stands at x = i * gap: with a gap of 4 the third one is at 8. The gap has to equal
// distanceGap, because Step slides the row by that amount without looking at the models' places.
void HangerArranger::ArrangeSoldiers(const std::vector<engine::Handle<engine::Object>>& models, float gap) {
    for (std::size_t i = 0; i < models.size(); ++i) {
        engine::Object* model = models[i].TryGet();
        if (model == nullptr) continue;
        model->SetLocalPosition({float(i) * gap, 0.0f, 0.0f});
        inSeenObjs.push_back(models[i]);
        model->SetActive(false);
    }
}

// The inner part is turned back to the identity rotation (glm::quat takes w first) so that a turn
// left by an earlier drag does not show again.
void HangerArranger::ResetModel(engine::Object& model) {
    if (const auto* id = model.GetComponent<CharacterIDTransformGetter>()) {
        if (engine::Object* turned = id->myTransformModel.TryGet()) turned->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    model.SetActive(true);
}

int HangerArranger::SeeTheCurrentIDCharacterAndGetItsIndex(const std::string& id) {
    // The selection changes even when the row turns out to hold no such model.
    Select(id);
    std::optional<std::size_t> shown;
    for (std::size_t i = 0; i < inSeenObjs.size(); ++i) {
        const CharacterIDTransformGetter* model = IdOf(inSeenObjs[i]);
        if (model == nullptr || model->_id != id) continue;
        if (engine::Object* row = parentHanger.TryGet()) {
            // The row takes the negated x of its model: a model at 8 puts the row at -8, and the
            // two add up to the origin.
            row->SetLocalPosition({-inSeenObjs[i]->LocalPosition().x, 0.0f, 0.0f});
        }
        ResetModel(*inSeenObjs[i]);
        if (MoveModelNew* rotator = rotateModelScript.TryGet()) rotator->cubeTorotate = model->myTransformModel;
        shown = i;
    }
    currentCharacetrInGroupIndex = shown ? int(*shown) : 0;
    if (!shown) engine::LogWarning("hanger: no model of \"{}\" in the row", id);
    return currentCharacetrInGroupIndex;
}

std::optional<std::size_t> HangerArranger::IndexOf(const std::string& id) const {
    for (std::size_t i = 0; i < inSeenObjs.size(); ++i) {
        const CharacterIDTransformGetter* model = IdOf(inSeenObjs[i]);
        if (model != nullptr && model->_id == id) return i;
    }
    return std::nullopt;
}

engine::Object* HangerArranger::GetTransformFromID(const std::string& id) const {
    const auto index = IndexOf(id);
    return index ? inSeenObjs[*index].TryGet() : nullptr;
}

void HangerArranger::NextCharacter() { Step(1); }
void HangerArranger::PrevCharacter() { Step(-1); }

void HangerArranger::Step(int by) {
    if (onTransit || TextsFading()) return;
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr || troops->troopDataUnitSelected == nullptr) return;
    const auto current = IndexOf(troops->troopDataUnitSelected->troopID);
    if (!current) {
        engine::LogWarning("hanger: the selected kind has no model in the row");
        return;
    }
    // Signed arithmetic, so a step back from index 0 gives -1 and is refused below instead of
    // wrapping round to a huge index. The row does not wrap from one end to the other.
    const auto next = std::int64_t(*current) + by;
    if (next < 0 || next >= std::int64_t(inSeenObjs.size())) return;
    engine::Object* leaving = inSeenObjs[*current].TryGet();
    engine::Object* coming = inSeenObjs[std::size_t(next)].TryGet();
    engine::Object* row = parentHanger.TryGet();
    const CharacterIDTransformGetter* id = IdOf(inSeenObjs[std::size_t(next)]);
    // Everything the step needs is checked before the first change, so a refused step leaves the
    // model, the selection and the row as they were.
    if (leaving == nullptr || coming == nullptr || row == nullptr || id == nullptr) return;
    leaving->SetActive(false);
    ResetModel(*coming);
    currentCharacetrInGroupIndex = int(next);
    if (MoveModelNew* rotator = rotateModelScript.TryGet()) rotator->cubeTorotate = id->myTransformModel;
    Select(id->_id);
    // Marked before the slide starts: a slide that has nowhere to go ends in its first step.
    onTransit = true;
    // Stepping forward moves the row the other way: from -4 with a distanceGap of 4 the target is
    // -8, and a step back from there returns to -4.
    StartTask(Transit({row->LocalPosition().x - float(by) * distanceGap, 0.0f, 0.0f}), "Transit");
}

// Slides at constant speed: at 16 metres per second a frame of 0.02 s covers 0.32, so a gap of 4
// takes 13 moves. Both ways out of the loop clear onTransit, even when the row is gone, or no step
// could follow.
engine::Task HangerArranger::Transit(glm::vec3 target) {
    if (BarrackSystem* system = BarrackSystem::instance.TryGet()) {
        if (ADppearInfo* info = system->appearDisAppearText.TryGet()) info->DoTransitionOfTextToUpdateValues();
    }
    for (;;) {
        // Resolved again on each pass, since the row may be destroyed between two frames.
        engine::Object* row = parentHanger.TryGet();
        if (row == nullptr || glm::distance(row->LocalPosition(), target) < kArrived) break;
        const glm::vec3 to = target - row->LocalPosition();
        const float step = speedTransit * engine::Time().deltaTime;
        // When the rest of the way fits into one step the row is put on the target, so it cannot
        // overshoot and swing around it.
        row->SetLocalPosition(glm::length(to) <= step ? target : row->LocalPosition() + glm::normalize(to) * step);
        co_await engine::NextFrame();
    }
    onTransit = false;
}

void HangerArranger::TurnOffGOBeforeBack() {
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr || troops->troopDataUnitSelected == nullptr) return;
    if (engine::Object* model = GetTransformFromID(troops->troopDataUnitSelected->troopID)) model->SetActive(false);
}

}  // namespace army
