/*
 * Turns a building name into a catalogue icon name by scanning a fixed table, with one general
 * icon for names the table lacks.
 */
#include "city/screens/building_icons.h"

#include <array>
#include <utility>

namespace city {

// The match is exact, case included, so "farm" misses "Farm" and gets "house". The view returned
// points at a string literal and stays valid for the whole run.
std::string_view BuildingIcon(std::string_view building) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kIcons{{
        {"Academy", "greek-temple"},
        {"Barracks", "barracks"},
        {"Forge", "anvil-impact"},
        {"Villa", "family-house"},
        {"Treasury", "coins"},
        {"Storehouse", "barn"},
        {"Altar", "temple-gate"},
        {"Prison", "cage"},
        {"Gymnos", "ancient-columns"},
        {"Marketplace", "scales"},
        {"HallOfWar", "tower-flag"},
        {"Hospital", "hospital-cross"},
        {"Embassy", "village"},
        {"Watchtower", "watchtower"},
        {"Quarry", "stone-pile"},
        {"Mine", "mining"},
        {"Farm", "wheat"},
        {"LoggingCamp", "wood-cabin"},
        {"Wall", "defensive-wall"},
        {"Stronghold", "castle"},
        {"Graveyard", "death-skull"},
    }};
    for (const auto& [name, icon] : kIcons) {
        if (name == building) return icon;
    }
    return "house";
}

}  // namespace city
