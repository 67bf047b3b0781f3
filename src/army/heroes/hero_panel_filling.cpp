// What the three hero panels show: the player's hero with its research, its XP and gear boosts, and the hero
// being browsed at the player's hero's level.

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "army/gear/gear_manager.h"
#include "army/heroes/hero_manager.h"
#include "city/resources/resource_manager.h"
#include "progression/research/research_enums.h"
#include "progression/research/research_manager.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

// The labels come from the screens and may be unset or gone; an empty handle is skipped, so a
// partly built panel still fills its other labels.
void Put(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* found = label.TryGet()) found->SetText(text);
}

// A figure raised by one hero lesson of the research book.
std::string Researched(std::int64_t value, EnumData::ResearchLesson lesson) {
    // Without a research manager the plain figure stands. The result stays a double, and "{}"
    // prints its shortest exact form, so 12.5 shows as "12.5" where std::to_string would pad it
    // with zeros.
    double raised = static_cast<double>(value);
    if (auto* research = progression::ResearchManager::instance.TryGet()) {
        raised = research->GetModifiedEffectedValue(static_cast<int>(EnumData::VIPLevelBenefits::NONE), {lesson},
                                                    raised, true);
    }
    return fmt::format("{}", raised);
}

std::string Percent(std::int32_t value) { return fmt::format("{}%", value); }

}  // namespace

// Takes its figures from the level row nested in the fetched record, not from the kind's table in
// `hero.data`. A hero without a record leaves the panel as it was.
void HeroManager::FillSelectedHeroPanel(const Hero& hero) {
    if (hero.currentData == nullptr) return;
    const CharachterData::CurrentHeroDataUnit& record = hero.currentData->data;
    const CharachterData::LevelSpecifics& row = record.herostatdata.level_specifics;
    CurrentHeroDescriptionData& panel = currentHeroDescriptionData;
    // The player's own name wins; the kind's name stands in while the custom one is empty.
    Put(panel.heroNameText, record.custom_hero_name.empty() ? hero.data.hero_name : record.custom_hero_name);
    // The record's level is the one a level push raises; the row's is the level the record was fetched at.
    Put(panel.heroLevelText, std::to_string(record.level > 0 ? record.level : row.level));
    using L = EnumData::ResearchLesson;
    Put(panel.heroHealthText, Researched(row.health_power, L::HERO_HEALTH));
    Put(panel.heroAttackPowerText, Researched(row.attack_power, L::HERO_ATTACK));
    Put(panel.heroDefensePowerText, Researched(row.defence_power, L::HERO_DEFENSE));
    Put(panel.heroMarchSpeedText, Researched(row.speed, L::HERO_MARCH_SPEED_INCREASE));
    // Gathering speed and load are shown as the row gives them; only the four figures above go
    // through research.
    Put(panel.heroGatheringSpeedText, std::to_string(row.gathering_speed));
    Put(panel.heroLoadCapacityText, std::to_string(row.troop_load));
}

// Fills two independent halves. The XP half needs a hero with a record and a non-empty table, and
// otherwise keeps its last content; the gear half is written on every call, even for a null hero.
void HeroManager::FillBoostPanel(const Hero* hero) {
    CurrentHeroBoostData& panel = currentHeroBoostData;
    if (hero != nullptr && hero->currentData != nullptr && !hero->data.level_specifics.empty()) {
        const auto& rows = hero->data.level_specifics;
        const int last = static_cast<int>(rows.size()) - 1;
        // The level counts from 1 and the rows from 0, so the level used as an index lands on the
        // next level's row: level 3 reads rows[3], the threshold of level 4. At the top of a
        // ten-row table, level 10 is clamped to rows[9].
        const int level = std::clamp(hero->currentData->data.level, 0, last);
        const auto* resources = city::ResourceManager::instance.TryGet();
        // The XP shown is the resource manager's running value, not the `xp` field of the hero
        // record.
        const std::int64_t xp = resources != nullptr ? resources->xpValue : 0;
        const std::string text =
            ui::SHNConverter::GetShorthandNotation(xp) + " / " +
            ui::SHNConverter::GetShorthandNotation(rows[static_cast<std::size_t>(level)].xp_required);
        // The bar's figure is drawn over its shadow, which takes the same text.
        if (engine::Label* label = panel.currentXPByRequiredXPText.TryGet()) kit::SetShadowedText(*label, text);
        if (kit::ProgressBar* bar = panel.heroXPSlider.TryGet()) {
            bar->SetFraction(static_cast<float>(calculateLevelProgressByXP(hero)));
        }
    }
    using C = EnumData::GearCategory;
    const GearManager* gear = GearManager::instance.TryGet();
    // Gives the gear totals of one category, or default figures when there is no gear manager.
    // Each label below reads only the field that matches the category it asked for.
    const auto total = [gear](C category) {
        return gear != nullptr ? gear->getTotalBoost(static_cast<int>(category)) : HeroGearLevelSpecific{};
    };
    Put(panel.gearAttackBoostText, Percent(total(C::Attack).attack_boost));
    Put(panel.gearDefenceBoostText, Percent(total(C::Defence).defence_boost));
    Put(panel.gearMonsterAttackBoostText, Percent(total(C::MonsterAttack).monster_attack_boost));
    Put(panel.gearConstructionBoostText, Percent(total(C::Construction).construction_boost));
    Put(panel.gearTrainTroopText, Percent(total(C::TrainTroop).training_boost));
    Put(panel.gearResearchBoostText, Percent(total(C::Research).research_boost));
}

// The name goes in before the table is checked, so a kind without rows still shows its name over
// the old figures.
void HeroManager::FillSelectionPanel(const Hero& hero) {
    HeroDescriptionData& panel = newHeroDescriptionData;
    Put(panel.heroNameText, hero.data.hero_name);
    const auto& rows = hero.data.level_specifics;
    if (rows.empty()) return;
    // Row 0, level 1, is used while the player has no hero or record. The clamp below matters when
    // the browsed kind has fewer rows than the player's level: level 5 against three rows shows
    // rows[2].
    std::size_t row = 0;
    if (const Hero* mine = selectedHero.TryGet(); mine != nullptr && mine->currentData != nullptr) {
        // The next level's figures: the player's level counts from 1, the rows from 0.
        row = static_cast<std::size_t>(std::clamp(mine->currentData->data.level, 0, static_cast<int>(rows.size()) - 1));
    }
    const HeroLevelSpecific& figures = rows[row];
    Put(panel.heroHealthText, std::to_string(figures.health_power));
    Put(panel.heroAttackPowerText, std::to_string(figures.attack_power));
    Put(panel.heroDefensePowerText, std::to_string(figures.defence_power));
    Put(panel.heroMarchSpeedText, std::to_string(figures.speed));
    Put(panel.heroLoadCapacityText, std::to_string(figures.troop_load));
    Put(panel.heroGatheringSpeedText, std::to_string(figures.gathering_speed));
}

// Measures how far the XP has moved from the current level's threshold to the next one's. With
// thresholds 0, 100 and 300, level 2 at 150 XP gives (150 - 100) / (300 - 100) = 0.25.
double HeroManager::calculateLevelProgressByXP(const Hero* hero) {
    const auto* resources = city::ResourceManager::instance.TryGet();
    if (hero == nullptr || resources == nullptr || hero->currentData == nullptr) return 0.0;
    const auto& rows = hero->data.level_specifics;
    const int n = static_cast<int>(rows.size());
    const int level = hero->currentData->data.level;
    if (level > n) return 0.0;
    // The top level has no next row, so it keeps the last step as its scale: with the same three
    // rows, level 3 also measures from 100 to 300, and 400 XP gives 1.5.
    const int previous = level == n ? level - 2 : level - 1;
    const int next = std::min(n - 1, level);
    // A level below 1, or the top of a one-row table, has no row to measure from.
    if (previous < 0 || next < 0 || previous >= n) return 0.0;
    const double from = static_cast<double>(rows[static_cast<std::size_t>(previous)].xp_required);
    const double to = static_cast<double>(rows[static_cast<std::size_t>(next)].xp_required);
    // Two equal thresholds give an empty bar.
    if (to == from) return 0.0;
    // XP below the current level's threshold would come out negative and is held at 0; nothing
    // bounds the upper side.
    return std::max(0.0, (static_cast<double>(resources->xpValue) - from) / (to - from));
}

}  // namespace army
