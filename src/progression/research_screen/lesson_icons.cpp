/*
 * Picks the pictures of the research book by text match. LessonIcons walks the lesson enum from
 * zero, takes the name of each value and tries the words of kThemes from the top; the first word
 * HasWord accepts decides the icon. A name that fits no word gets the plain scroll, so a lesson is
 * never left without an icon. TierPictures is a fixed list beside it.
 */
#include "progression/research_screen/lesson_icons.h"

#include <string_view>

#include "progression/research/enum_text.h"

namespace progression {
namespace {

// The first word of a lesson's name found here gives its picture; the order puts the telling words first.
struct Theme {
    std::string_view word;
    std::string_view icon;
};
// Order matters because the search stops at its first match: a name with both TRAP and ATTACK gets
// the wolf trap.
constexpr Theme kThemes[] = {
    {"TRAP", "wolf-trap"},
    {"MONSTER", "dragon-head"},
    {"ARENA", "crossed-swords"},
    {"GEAR", "anvil-impact"},
    {"CRAFTING", "flat-hammer"},
    {"HELM", "visored-helm"},
    {"ARMOR", "breastplate"},
    {"FEET", "leather-boot"},
    {"WEAPON", "broadsword"},
    {"ACCESSORY", "ring"},
    {"HOSPITAL", "heart-plus"},
    {"HEAL", "healing"},
    {"INFANTRY", "swordman"},
    {"RANGED", "bowman"},
    {"CALVARY", "mounted-knight"},
    {"SEIGE", "catapult"},
    {"HERO", "visored-helm"},
    {"RALLY", "rally-the-troops"},
    {"MARCH", "run"},
    {"FOOD", "grain"},
    {"WOOD", "log"},
    {"STONE", "stone-block"},
    {"ORE", "ore"},
    {"SILVER", "metal-bar"},
    {"STOREHOUSE", "chest"},
    {"RESOURCE", "wood-pile"},
    {"ALTAR", "laurel-crown"},
    {"SHIELD", "checked-shield"},
    {"EMBASSY", "knight-banner"},
    {"RESEARCH", "open-book"},
    {"CONSTRUCTION", "flat-hammer"},
    {"SCOUTING", "spyglass"},
    {"GATHERING", "knapsack"},
    {"TRAINING", "target-arrows"},
    {"LOAD", "swap-bag"},
    {"HEALTH", "health-potion"},
    {"DEFENSE", "round-shield"},
    {"ATTACK", "sword-brandish"},
    {"PRESETS", "gears"},
    {"CAPACITY", "open-chest"},
    {"SPEED", "sands-of-time"},
};
constexpr std::string_view kAnyLesson = "scroll-unfurled";

// Accepts a word that begins or ends at an underscore or at an end of the name. ORE is refused
// inside STOREHOUSE, where T stands before it and H after it, so the later STOREHOUSE entry can
// still match.
bool HasWord(std::string_view name, std::string_view word) {
    for (std::size_t at = name.find(word); at != std::string_view::npos; at = name.find(word, at + 1)) {
        const bool starts = at == 0 || name[at - 1] == '_';
        const std::size_t end = at + word.size();
        // A whole word, or a word run into its neighbour as the table spells it (WALLTRAP).
        if (starts || end == name.size() || name[end] == '_') return true;
    }
    return false;
}

}  // namespace

std::vector<LessonKeyToSprite> LessonIcons() {
    std::vector<LessonKeyToSprite> icons;
    const std::size_t count = NameCount<EnumData::ResearchLesson>();
    icons.reserve(count);
    // Relies on the enum values running without gaps from 0 to count - 1.
    for (std::size_t value = 0; value < count; ++value) {
        const auto lesson = static_cast<EnumData::ResearchLesson>(value);
        const std::string_view name = NameOf(lesson);
        std::string_view icon = kAnyLesson;
        for (const Theme& theme : kThemes) {
            if (HasWord(name, theme.word)) {
                icon = theme.icon;
                break;
            }
        }
        icons.push_back({lesson, std::string(icon)});
    }
    return icons;
}

// Position is the tier counted from zero, so the first pair belongs to tier 0, shown as 1.
std::vector<TierInfoUI> TierPictures() {
    return {{"rank-1", "round-shield"}, {"rank-2", "shield"}, {"rank-3", "checked-shield"}};
}

}  // namespace progression
