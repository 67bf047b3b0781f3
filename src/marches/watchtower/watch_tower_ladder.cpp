/*
 * Decides what a warning reveals at a given watchtower level. WatchTowerDataFor picks one step of
 * a fixed table and copies from the holder only what that step allows, leaving the other fields at
 * their defaults and their show flags unset. The result is plain data with no link to any widget,
 * and WatchTowerDataScript later turns its flags into visible bars.
 */
#include <array>
#include <limits>

#include "marches/watchtower/watch_tower_data.h"

namespace marches {
namespace {

using Visibility = EnumData::WatchTowerTroopDataVisiblity;

enum class Name : std::uint8_t { Anonymous, Plain, Tagged };
enum class Arrival : std::uint8_t { Hidden, SomeTime, AsSent, Seconds };
enum class Troops : std::uint8_t { Hidden, Estimate, EstimateByType, ExactByType };
enum class Hero : std::uint8_t { Hidden, Name, NameAndLevel };

// One step of the ladder: what a watchtower up to `highest` reveals.
struct Step {
    std::int32_t highest;
    Name name;
    bool purpose;
    Arrival arrival;
    Troops troops;
    Hero hero;
};

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// Steps must stay in rising order of `highest`, since the first one that fits is taken. Each bound
// is inclusive: level 9 uses the step marked 9, level 10 the one marked 12.
constexpr std::array<Step, 9> kLadder = {{
    {1, Name::Anonymous, false, Arrival::Hidden, Troops::Hidden, Hero::Hidden},
    {3, Name::Anonymous, true, Arrival::Hidden, Troops::Hidden, Hero::Hidden},
    {5, Name::Plain, true, Arrival::SomeTime, Troops::Hidden, Hero::Hidden},
    {7, Name::Plain, true, Arrival::AsSent, Troops::Hidden, Hero::Hidden},
    {9, Name::Tagged, true, Arrival::AsSent, Troops::Hidden, Hero::Hidden},
    {12, Name::Tagged, true, Arrival::Seconds, Troops::Estimate, Hero::Hidden},
    {14, Name::Tagged, true, Arrival::Seconds, Troops::EstimateByType, Hero::Hidden},
    {17, Name::Tagged, true, Arrival::Seconds, Troops::EstimateByType, Hero::Name},
    {kTop, Name::Tagged, true, Arrival::Seconds, Troops::ExactByType, Hero::NameAndLevel},
}};

// Levels below the first bound, such as -1 for no watchtower, get the first step.
const Step& StepFor(std::int32_t level) {
    for (const Step& step : kLadder) {
        if (level <= step.highest) return step;
    }
    // The last bound is the largest int32, so the loop has already returned for every level.
    return kLadder.back();
}

}  // namespace

WatchTowerData WatchTowerDataFor(const WatchTowerDataHolder& holder, std::int32_t level) {
    const Step& step = StepFor(level);
    WatchTowerData data;
    data.showUserNameAndMarchPurpose = true;
    switch (step.name) {
        case Name::Anonymous:
            data.userName = "Anonymous";
            break;
        case Name::Plain:
            data.userName = holder.userName;
            break;
        case Name::Tagged:
            // Tag "ABC" and name "Kim" give "[ABC] Kim"; an empty tag drops the brackets and the
            // space too.
            data.userName = (holder.allianceTag.empty() ? "" : "[" + holder.allianceTag + "] ") + holder.userName;
            break;
    }
    data.marchPurpose = step.purpose ? holder.marchPurpose : "Marching";
    if (step.arrival != Arrival::Hidden) {
        data.showCoordinatesAndArrivalTime = true;
        data.userCoordinates = holder.userCoordinates;
        // A sent time of "90" reads "Some Time", "90" or "90 sec", by step.
        data.arrivalTime = step.arrival == Arrival::SomeTime ? "Some Time"
                           : step.arrival == Arrival::AsSent ? holder.arrivalTime
                                                             : holder.arrivalTime + " sec";
    }
    if (step.troops != Troops::Hidden) {
        data.showTroopInfo = true;
        // A holder without troop data yields an empty list, for which the row keeps its troop bar
        // hidden.
        data.troopData = holder.troopData.value_or(std::vector<UsersMarchingTroopData>{});
        data.troopDataVisiblity = step.troops == Troops::Estimate ? Visibility::ShowTroopEstimate
                                  : step.troops == Troops::EstimateByType
                                      ? Visibility::ShowTroopEstimateWithTroopType
                                      : Visibility::ShowExactTroopCountWithTroopType;
    }
    if (step.hero != Hero::Hidden) {
        data.showHeroInfo = true;
        data.heroName = holder.heroName;
        // Below this step heroLevel stays empty, which the row shows as a blank.
        if (step.hero == Hero::NameAndLevel) data.heroLevel = std::to_string(holder.heroLevel);
    }
    return data;
}

}  // namespace marches
