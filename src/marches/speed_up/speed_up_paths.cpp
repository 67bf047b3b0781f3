/*
 * Maps a speed-up path to its endpoint and sound flag by direct indexing. The path's number minus
 * one is the row, so row order matters, and a compile-time check guards it.
 */
#include "marches/speed_up/speed_up_paths.h"

#include <array>

#include "engine/base/log.h"

namespace marches {
namespace {

using P = SpeedUpPath;
constexpr bool kSound = true, kQuiet = false;

constexpr std::array<SpeedUpRoute, 10> kRoutes = {{
    // clang-format off
    {P::scoutMarchSpeedUp, "scoutMarchSpeedUp", "api/auth/speedupscoutmarchtime", kQuiet},
    {P::attackMarchSpeedUp, "attackMarchSpeedUp", "api/auth/speedupattackmarchtime", kSound},
    {P::encampmentMarchSpeedUp, "encampmentMarchSpeedUp", "api/auth/speedupencampmenttime", kQuiet},
    {P::resoureceMarchSpeedUp, "resoureceMarchSpeedUp", "api/auth/speedupgrapresourcemarchtime", kQuiet},
    {P::resourceDonateSpeedUp, "resourceDonateSpeedUp", "api/auth/speedupresourcedonationtime", kQuiet},
    {P::troopDonateSpeedUp, "troopDonateSpeedUp", "api/auth/speeduptroopdonationtime", kQuiet},
    {P::rallyJoinMarchSpeedUp, "rallyJoinMarchSpeedUp", "api/auth/speeduprallyjoinmarchtime", kQuiet},
    {P::rallyMarchSpeedUp, "rallyMarchSpeedUp", "api/auth/speeduprallyattackmarchtime", kQuiet},
    {P::monsterMarchSpeedUp, "monsterMarchSpeedUp", "api/auth/speedupmonsterattacktime", kQuiet},
    {P::heroReturnSpeedUp, "heroReturnSpeedUp", "api/auth/speeduppardonmarchtimer", kQuiet},
    // clang-format on
}};

// Row 0 must hold path value 1, row 1 value 2, and so on. A row added out of order stops the build
// instead of sending an item to the wrong endpoint.
constexpr bool InValueOrder() {
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        if (static_cast<std::size_t>(kRoutes[i].path) != i + 1) return false;
    }
    return true;
}
static_assert(InValueOrder(), "the table is indexed by the path's value, after None");

}  // namespace

const SpeedUpRoute* RouteOf(SpeedUpPath path) {
    const auto value = static_cast<std::size_t>(path);
    // Values 1 to 10 pass; 0 and 11 do not. A negative value turns huge in the unsigned cast and
    // fails the upper bound.
    if (value == 0 || value > kRoutes.size()) {
        engine::LogWarning("marches: no speed-up request {}", value);
        return nullptr;
    }
    // Value 2 gives row 1, the attack march.
    return &kRoutes[value - 1];
}

}  // namespace marches
