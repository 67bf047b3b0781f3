// The tier wall: which type it shows, its windows' pictures and locks, and stepping through a type's models
// under the training screen.
#include <algorithm>

#include "army/barracks/adppear_info.h"
#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/hanger_arranger.h"
#include "army/barracks/troop_line.h"
#include "army/barracks/window_open_to_character.h"
#include "army/troops/troop_manager.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "progression/research/research_manager.h"
#include "ui/navigation/ui_node.h"

namespace army {

void BarrackSystem::SetTroopPreTierEnterReferences(const std::vector<TroopReferences::TroopTierInfo>& tiers,
                                                   EnumData::TroopType type) {
    // Traps skip the camera move because HandleCameraForWall has already put the camera at the
    // wall.
    const bool traps = type == EnumData::TroopType::TRAPS;
    if (!traps) {
        if (BarrackUIManager* manager = barrackManager.TryGet()) {
            if (engine::Animator* animator = manager->anime.TryGet()) animator->SetEnabled(true);
            // DoTransition toggles, so this expects the state to be BarrackScene; called at the
            // wall it would lead back to the hall. The animator is enabled first because
            // HandleCameraForWall may have left it off.
            manager->DoTransition();
        }
    }
    FillWall(tiers, traps);
}

// Starts no camera move and passes false for traps, so the colours of the window pictures stay as
// they are.
void BarrackSystem::SetTroopPreTierEnterReferences(const std::vector<TroopReferences::TroopTierInfo>& tiers) {
    if (ui::UINode* node = closeMasterTroopTrainerUINode.TryGet()) node->GoNextNode();
    FillWall(tiers, false);
}

void BarrackSystem::RefreshWall(const std::string& troopType) {
    const BarrackUIManager* manager = barrackManager.TryGet();
    if (manager == nullptr || manager->camState != EnumData::CameraStateBarrack::TroopSelectionWall) return;
    // Uses the overload without a type, which leaves the camera alone. A name that matches no
    // board changes nothing.
    if (const TroopReferences* board = GetTroopReferencesFromTroopType(troopType)) {
        SetTroopPreTierEnterReferences(board->tierNameInfos);
    }
}

void BarrackSystem::FillWall(const std::vector<TroopReferences::TroopTierInfo>& tiers, bool traps) {
    const TroopManager* troops = TroopManager::instance.TryGet();
    TroopLine* line = troopLineOrder.TryGet();
    if (tiers.empty() || troops == nullptr || line == nullptr) {
        engine::LogWarning("barracks: no tiers to show on the wall");
        return;
    }
    // The shown type is taken from the first tier's leading kind and not from the caller. If that
    // ID or its type name is unknown, the line keeps the type it had.
    if (const auto leading = troops->GetTroopDataUnit(tiers.front().leadingTroopID)) {
        if (const auto type = EnumData::TroopTypeOfName(leading->troopType)) line->currentTroopTypeEnum = *type;
    }
    // Looked up after the current type is set, so that the windows get the hanger of the new type.
    const engine::Handle<HangerArranger> hanger(GetHangerArrangerForEnum(line->currentTroopTypeEnum));
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // Tiers pair with pictures and windows by position. With four tiers and three windows,
        // index 3 logs tier 4 and the loop ends; the first three are already filled.
        if (i >= spritesToShowOnWindow.size() || i >= windows.size()) {
            engine::LogWarning("barracks: tier {} has no window", i + 1);
            break;
        }
        if (engine::WorldSprite* picture = spritesToShowOnWindow[i].TryGet()) {
            // No fade runs for traps, so the picture is made fully opaque here. On the troop path
            // the colour is left alone, since a fade may be changing its alpha.
            if (traps) picture->color = glm::vec4(1.0f);
            picture->sprite = tiers[i].troopLeadingIcon;
        }
        if (WindowOpenToCharacter* window = windows[i].TryGet()) {
            window->myOpeningID = tiers[i].leadingTroopID;
            window->myHanger = hanger;
        }
    }
    // Has to come after the loop, because the locks are worked out from the IDs just written into
    // the windows.
    RefreshUnlockLockState();
}

// Depends only on each window's current ID and the research state, so it can be called whenever
// either may have changed; CloseTroopScreenUI does so on the way back to the wall.
void BarrackSystem::RefreshUnlockLockState() {
    const TroopManager* troops = TroopManager::instance.TryGet();
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    for (const auto& handle : windows) {
        WindowOpenToCharacter* window = handle.TryGet();
        engine::Object* lock = window != nullptr ? window->lockedGO.TryGet() : nullptr;
        if (lock == nullptr) continue;
        // A window with no ID, or with one the catalogue doesn't know, gets no kind and therefore
        // shows no lock.
        const auto kind =
            troops != nullptr && !window->myOpeningID.empty() ? troops->GetTroopDataUnit(window->myOpeningID) : nullptr;
        // A researchInt of -1 means the kind needs no research. For other values the lock stays on
        // unless the research manager is there and reports it unlocked, so a missing manager shows
        // such kinds as locked.
        const bool locked = kind != nullptr && kind->researchInt != -1 &&
                            (research == nullptr || !research->IsUnlocked(kind->researchInt));
        lock->SetActive(locked);
    }
}

HangerArranger* BarrackSystem::GetHangerArrangerForEnum(EnumData::TroopType type) const {
    const TroopLine* line = troopLineOrder.TryGet();
    if (line == nullptr) return nullptr;
    for (const TroopLine::TroopTypeInfo& row : line->troopTypes) {
        // The first row of the type settles the answer: if its chain of parent, getter and holder
        // is broken the result is null, even if a later row has the same type.
        if (row.troopTypeEnum != type) continue;
        const engine::Object* parent = row.parentHanger.TryGet();
        const HangerGetter* getter = parent != nullptr ? parent->GetComponent<HangerGetter>() : nullptr;
        engine::Object* holder = getter != nullptr ? getter->myHanger.TryGet() : nullptr;
        return holder != nullptr ? holder->GetComponent<HangerArranger>() : nullptr;
    }
    return nullptr;
}

void BarrackSystem::NextCharacterInHanger() {
    const ADppearInfo* info = appearDisAppearText.TryGet();
    // Stepping waits for the info texts, because a change of kind starts their transition and a
    // second one would overlap the first.
    if (info != nullptr && info->isOnTransit) return;
    const TroopLine* line = troopLineOrder.TryGet();
    HangerArranger* hanger = line != nullptr ? GetHangerArrangerForEnum(line->currentTroopTypeEnum) : nullptr;
    if (hanger == nullptr) return;
    hanger->NextCharacter();
    // Both values are read after the step, as the hanger decides where it lands. With five seen
    // models and an index of 2, the third marker glows and the other four do not.
    diamondCount = int(hanger->inSeenObjs.size());
    diamondToGlowIndex = hanger->currentCharacetrInGroupIndex;
    ManageDimondsGlowInBarracks();
}

// Mirrors NextCharacterInHanger, with the same refusals. Only the marker pictures change here;
// which markers are visible was settled when SetDiamondsInBarracks switched them on.
void BarrackSystem::PreviousCharacterInHanger() {
    const ADppearInfo* info = appearDisAppearText.TryGet();
    if (info != nullptr && info->isOnTransit) return;
    const TroopLine* line = troopLineOrder.TryGet();
    HangerArranger* hanger = line != nullptr ? GetHangerArrangerForEnum(line->currentTroopTypeEnum) : nullptr;
    if (hanger == nullptr) return;
    hanger->PrevCharacter();
    diamondCount = int(hanger->inSeenObjs.size());
    diamondToGlowIndex = hanger->currentCharacetrInGroupIndex;
    ManageDimondsGlowInBarracks();
}

}  // namespace army
