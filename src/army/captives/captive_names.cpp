/*
 * Looks a hero's name up through the captives' hook, giving none while the hook is empty.
 */
#include "army/captives/captive_names.h"

#include "army/captives/captive_heroes.h"

namespace army {

std::optional<std::string> HeroNameOf(const std::string& heroStatId) {
    const auto& lookup = CaptiveHeroes::hooks().heroNameByStatId;
    return lookup ? lookup(heroStatId) : std::nullopt;
}

}  // namespace army
