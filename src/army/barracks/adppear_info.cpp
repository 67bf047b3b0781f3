/*
 * Refreshes the troop details on the training screen with two chains of fades over allTextFields.
 * DoTransitionOfTextToUpdateValues starts both: one goes through the labels setting new text and
 * fading it out, the other waits ShowAfterTime and then fades the labels in one by one. Neither
 * waits for the other; each counts in its own field, indexTurnOff or indexTurnOn, while both write
 * to the same labels. The back button stays off until the fade-in has passed the last label.
 */
#include "army/barracks/adppear_info.h"

#include <fmt/format.h>

#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_numbers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "progression/research/research_enums.h"
#include "progression/research/research_manager.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

using EnumData::ResearchLesson;
using EnumData::TroopType;
using EnumData::VIPLevelBenefits;

// Colour of figures that nothing has changed, and the fallback for a label that gets no value.
constexpr glm::vec4 kWhite{1.0f};

// A figure rounded to two decimals, in its shortest plain form ("12", "12.5", "12.25").
std::string TwoDecimals(double value) { return fmt::format("{}", RoundHalfEven(value * 100.0) / 100.0); }

struct Lessons {
    std::vector<ResearchLesson> attack, defence;
};

// Builds on the lists shared by the marching troops: INFANTRY attack gives MARCH_TROOP_ATTACK,
// COMBAT_TROOP_ATTACK and INFANTRY_ATTACK. TRAPS doesn't start from them and names its lessons in
// full.
Lessons LessonsOf(TroopType type) {
    using L = ResearchLesson;
    const std::vector<L> attack{L::MARCH_TROOP_ATTACK, L::COMBAT_TROOP_ATTACK};
    const std::vector<L> defence{L::MARCH_TROOP_DEFENSE, L::COMBAT_TROOP_DEFENSE};
    // Takes the list by value, so the shared lists stay unchanged for the other use.
    const auto with = [](std::vector<L> list, std::initializer_list<L> more) {
        list.insert(list.end(), more);
        return list;
    };
    switch (type) {
        case TroopType::INFANTRY:
            return {with(attack, {L::INFANTRY_ATTACK}),
                    with(defence, {L::COMBAT_INFANTRY_DEFENSE, L::INFANTRY_DEFENSE})};
        case TroopType::RANGED:
            return {with(attack, {L::RANGED_ATTACK}),
                    with(defence, {L::COMBAT_RANGED_DEFENSE, L::DEFENSE_RANGED_DEFENSE})};
        case TroopType::CALVARY:
            return {with(attack, {L::CALVARY_ATTACK}), with(defence, {L::COMBAT_CALVARY_DEFENSE, L::CALVARY_DEFENSE})};
        case TroopType::SEIGE:
            return {with(attack, {L::SEIGE_ATTACK}), with(defence, {L::SEIGE_DEFENSE})};
        case TroopType::TRAPS:
            return {{L::WALL_TRAP_ATTACK}, {L::WALL_TRAP_DEFENSE, L::MARCH_TROOP_DEFENSE, L::DEFENSE_TRAP_DEFENSE}};
    }
    // Reached only by a value outside the named types; both lists are then empty.
    return {};
}

// A stat after research and VIP: the base in white when nothing changes it, the result in the swatch otherwise.
ADppearInfo::TroopInfoDataUI Modified(VIPLevelBenefits benefit, const std::vector<ResearchLesson>& lessons, double base,
                                      glm::vec4 swatch) {
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    const double result =
        research != nullptr ? research->GetModifiedEffectedValue(int(benefit), lessons, base, true) : base;
    // Compares the unrounded figures: a base of 12 raised to 12.001 still prints "12", but in the
    // swatch colour.
    if (result == base) return {TwoDecimals(base), kWhite};
    return {TwoDecimals(result), swatch};
}

void SetBackClickable(bool clickable) {
    if (BarrackSystem* system = BarrackSystem::instance.TryGet()) {
        if (engine::Button* back = system->barrackScreenBackButton.TryGet()) back->SetInteractable(clickable);
    }
}

}  // namespace

// The index is the label's place in allTextFields, so the cases must follow the order of the
// labels. An empty result means there is no value to show, and NextFadeOut then leaves the label's
// text as it is.
std::optional<ADppearInfo::TroopInfoDataUI> ADppearInfo::UpdateTextFor(int index) const {
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr || troops->troopDataUnitSelected == nullptr) return std::nullopt;
    const TroopDataUnit& kind = *troops->troopDataUnitSelected;
    const auto type = EnumData::TroopTypeOfName(kind.troopType);
    switch (index) {
        case 0: {
            // Tiers count from 0 in the enum and from 1 on screen: value 0 gives "Tier 1", and an
            // unknown name gives "Tier 0".
            const auto tier = EnumData::TroopTierOfName(kind.troopTierName);
            return TroopInfoDataUI{"Tier " + std::to_string(tier ? int(*tier) + 1 : 0), tierNameTextColor};
        }
        case 1:
            return TroopInfoDataUI{kind.troopName, troopNameTextColor};
        case 2:
            return TroopInfoDataUI{kind.strengthVs, kWhite};
        case 3:
            return TroopInfoDataUI{kind.weakVs, kWhite};
        case 4:
            return Modified(VIPLevelBenefits::TROOP_HEALTH_BONUS,
                            {ResearchLesson::MARCH_TROOP_HEALTH, ResearchLesson::COMBAT_TROOP_HEALTH}, kind.health,
                            researchModifiedColorSwatch);
        case 5:
            // The lessons depend on the type, so an unknown type name gives no value here, while
            // health above needs no type.
            if (!type) return std::nullopt;
            return Modified(VIPLevelBenefits::TROOP_ATTACK_BONUS, LessonsOf(*type).attack, kind.attack,
                            researchModifiedColorSwatch);
        case 6:
            if (!type) return std::nullopt;
            return Modified(VIPLevelBenefits::TROOP_DEFENCE_BONUS, LessonsOf(*type).defence, kind.defense,
                            researchModifiedColorSwatch);
        case 7:
            return TroopInfoDataUI{ui::SHNConverter::GetShorthandNotation(kind.troopAmountTrained), kWhite};
        case 8:
            return TroopInfoDataUI{TwoDecimals(kind.troopLoadCapacity), kWhite};
        case 9:
            return TroopInfoDataUI{TwoDecimals(double(kind.troopSpeed)), kWhite};
        case 10:
            return TroopInfoDataUI{TwoDecimals(kind.troopUpkeep), kWhite};
        default:
            return std::nullopt;
    }
}

// Returns false, with nothing changed, unless the training screen is showing and there is at least
// one label; both chains read label 0 without a check of their own.
bool ADppearInfo::DoTransitionOfTextToUpdateValues() {
    const BarrackSystem* system = BarrackSystem::instance.TryGet();
    const BarrackUIManager* manager = system != nullptr ? system->barrackManager.TryGet() : nullptr;
    if (manager == nullptr || manager->camState != EnumData::CameraStateBarrack::TroopTrainingScreen) return false;
    if (allTextFields.empty()) return false;
    // Ends the chains of an earlier call first, as they would go on stepping the same two
    // counters.
    StopAllTasks();
    isOnTransit = true;
    SetBackClickable(false);
    indexTurnOff = 0;
    if (TroopManager* troops = TroopManager::instance.TryGet()) troops->InitialiseUIToDefaultVals();
    StartTask(TransitOffAlpha(0, tierNameTextColor));
    StartTask(RunTimerForDelay());
    return true;
}

engine::Task ADppearInfo::TransitOffAlpha(int index, glm::vec4 color) {
    const engine::Handle<engine::Label> text = allTextFields[std::size_t(index)];
    // With a step of 0.3 the alpha goes 0.7, 0.4, 0.1, -0.2 and the loop ends after four frames. A
    // label that disappears is skipped, but the frames still run, so the chain goes on to the next
    // one.
    for (float alpha = 1.0f; alpha >= 0.0f;) {
        alpha -= speed * engine::Time().deltaTime;
        if (engine::Label* shown = text.TryGet()) shown->color = glm::vec4(glm::vec3(color), alpha);
        co_await engine::NextFrame();
    }
    NextFadeOut();
}

void ADppearInfo::NextFadeOut() {
    ++indexTurnOff;
    // The counter is one ahead of the label: with 11 labels, 1 to 11 handle labels 0 to 10, and 12
    // ends the chain.
    if (indexTurnOff > int(allTextFields.size())) return;
    const int i = indexTurnOff - 1;
    // Read at the label's turn, so it shows the troop selected at that moment.
    const std::optional<TroopInfoDataUI> value = UpdateTextFor(i);
    const glm::vec4 color = value ? value->troopInfoDataColor : kWhite;
    if (engine::Label* shown = allTextFields[std::size_t(i)].TryGet()) {
        if (value) shown->SetText(value->troopInfoString);
        shown->color = glm::vec4(glm::vec3(color), 1.0f);
    }
    StartTask(TransitOffAlpha(i, color));
}

engine::Task ADppearInfo::RunTimerForDelay() {
    // A fixed delay starts the fade-in, not the end of the fade-out.
    co_await engine::Seconds(ShowAfterTime);
    indexTurnOn = 0;
    StartTask(TransitOnAlpha(0));
}

engine::Task ADppearInfo::TransitOnAlpha(int index) {
    const engine::Handle<engine::Label> text = allTextFields[std::size_t(index)];
    for (float alpha = 0.0f; alpha <= 1.0f;) {
        alpha += speed * engine::Time().deltaTime;
        // Changes only the alpha and so keeps the colour NextFadeOut chose.
        if (engine::Label* shown = text.TryGet()) shown->color.a = alpha;
        co_await engine::NextFrame();
    }
    ++indexTurnOn;
    if (indexTurnOn < int(allTextFields.size())) {
        StartTask(TransitOnAlpha(indexTurnOn));
    } else {
        EndTransition();
    }
}

// Called from the end of the fade-in chain only; a chain stopped earlier doesn't get here.
void ADppearInfo::EndTransition() {
    isOnTransit = false;
    SetBackClickable(true);
}

}  // namespace army
