/*
 * Sorts march kinds into blocking, confirming and free, then reduces all running timers to the
 * strictest answer found. AdvancedTeleportPlayer acts on that answer before any voucher is looked
 * for.
 */
#include "world/teleport/teleport_march_check.h"

#include <algorithm>
#include <array>

#include "core/timers/kingdom_view_timer_data_unit.h"

namespace world {
namespace {

// The march kinds by number: ScoutingTimerForAttacker, AttackTimerForAttacker, EncampmentCaptureType,
// ResourceDonationTimerForDonater, TroopDonationTimerForDonater, RallyStarted.
constexpr std::array<std::int32_t, 6> kBlocking = {0, 5, 8, 14, 18, 23};
// ScoutingTimerForDefender, AttackTimerForDefender, ReturnTroopsFromEncampment, ResourceDonationTimerForAcceptor,
// TroopDonationTimerForAcceptor, RallyTowardsMe.
constexpr std::array<std::int32_t, 6> kConfirming = {1, 6, 9, 16, 19, 25};

}  // namespace

// A kind in neither list is free: 5 gives Blocked, 9 gives Confirm and 7 gives Free.
TeleportMarchCheck CheckMarchKind(std::int32_t kind) {
    if (std::find(kBlocking.begin(), kBlocking.end(), kind) != kBlocking.end()) return TeleportMarchCheck::Blocked;
    if (std::find(kConfirming.begin(), kConfirming.end(), kind) != kConfirming.end()) {
        return TeleportMarchCheck::Confirm;
    }
    return TeleportMarchCheck::Free;
}

TeleportMarchCheck CheckMarchesForTeleport(const std::map<std::string, std::shared_ptr<core::TimerDataUnit>>& timers) {
    TeleportMarchCheck result = TeleportMarchCheck::Free;
    for (const auto& [id, timer] : timers) {
        // The map holds other timers too; the cast gives null for those and for an empty pointer,
        // and they are skipped.
        const auto* march = dynamic_cast<const core::KingdomViewTimerDataUnit*>(timer.get());
        if (march == nullptr) continue;
        const TeleportMarchCheck kind = CheckMarchKind(static_cast<std::int32_t>(march->marchType));
        // Blocked ends the search, but Confirm is only remembered, as a later timer may still
        // block: kinds 9 then 5 give Blocked.
        if (kind == TeleportMarchCheck::Blocked) return kind;
        if (kind == TeleportMarchCheck::Confirm) result = kind;
    }
    return result;
}

}  // namespace world
