/*
 * Chooses the research book's pictures by searching each lesson's enumeration name for key words,
 * so the words must be spelled as the enumeration spells them. The result holds one entry for each
 * value from 0 up, matched or not, because its readers use the lesson's value as the index.
 */
#include "progression/research/lesson_icons.h"

#include <array>
#include <string_view>
#include <utility>

#include "progression/research/enum_text.h"

namespace progression {
namespace {

// The first rule whose word the lesson's name holds gives its picture; the order puts the telling words first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kRules = {{
    {"MONSTER", "boar"},
    {"TRAP", "wolf-trap"},
    {"HERO", "visored-helm"},
    {"ARENA", "sword-clash"},
    {"CRAFTING", "anvil"},
    {"GEAR", "anvil"},
    {"HOSPITAL", "hospital-cross"},
    {"HEALING", "heart-plus"},
    {"RALLY", "rally-the-troops"},
    {"MARCH", "run"},
    {"SCOUTING", "spyglass"},
    {"INFANTRY", "swordman"},
    {"RANGED", "bowman"},
    {"CALVARY", "mounted-knight"},
    {"SEIGE", "catapult"},
    {"STOREHOUSE", "barn"},
    {"FOOD", "grain"},
    {"WOOD", "log"},
    {"STONE", "stone-block"},
    {"ORE_PRODUCTION", "ore"},
    {"SILVER", "metal-bar"},
    {"RESOURCE", "mine-wagon"},
    {"GATHERING", "mine-wagon"},
    {"CONSTRUCTION", "flat-hammer"},
    {"RESEARCH", "open-book"},
    {"TIME", "sands-of-time"},
    {"ATTACK", "crossed-swords"},
    {"DEFENSE", "round-shield"},
    {"HEALTH", "heart-plus"},
    {"SHIELD", "checked-shield"},
}};

}  // namespace

std::vector<LessonKeyToSprite> LessonIcons() {
    std::vector<LessonKeyToSprite> icons;
    const std::size_t count = NameCount<EnumData::ResearchLesson>();
    icons.reserve(count);
    for (std::size_t value = 0; value < count; ++value) {
        const auto lesson = static_cast<EnumData::ResearchLesson>(value);
        const std::string_view name = NameOf(lesson);
        // Stays when no rule's word is in the name.
        std::string_view icon = "scroll-unfurled";
        for (const auto& [word, picture] : kRules) {
            if (name.find(word) != std::string_view::npos) {
                icon = picture;
                // Stopping at the first hit is what makes the rule order count: a name with both
                // "TRAP" and "ATTACK" gets "wolf-trap", since "TRAP" is listed earlier.
                break;
            }
        }
        icons.push_back({lesson, std::string(icon)});
    }
    return icons;
}

// The entries are in tier order, the lowest tier first.
std::vector<TierInfoUI> TierIcons() {
    return {{"star-medal", "laurels"}, {"medal", "laurel-crown"}, {"trophy-cup", "queen-crown"}};
}

}  // namespace progression
