// Which marches let the castle move: any march of ours out refuses it, whatever stands before it in the timer
// table; marches coming at us ask first; every other kind is let through.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/timer_data_unit.h"
#include "world/teleport/teleport_march_check.h"

namespace {

using world::TeleportMarchCheck;

std::map<std::string, std::shared_ptr<core::TimerDataUnit>> Timers(const std::vector<int>& kinds) {
    std::map<std::string, std::shared_ptr<core::TimerDataUnit>> timers;
    timers["a city timer"] = std::make_shared<core::TimerDataUnit>();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto march = std::make_shared<core::KingdomViewTimerDataUnit>();
        march->marchType = static_cast<EnumData::MarchTimerTypes>(kinds[i]);
        timers["m" + std::to_string(i)] = march;  // the table visits them in this order
    }
    return timers;
}

TEST(TeleportMarchCheck, ABlockingMarchRefusesEvenBehindAConfirmingOne) {
    struct Case {
        std::vector<int> kinds;
        TeleportMarchCheck expected;
    };
    const Case cases[] = {
        // A returning attack (ignored), an attack coming at us (asks), our attack out (refuses).
        {{7, 6, 5}, TeleportMarchCheck::Blocked},
        {{6, 5}, TeleportMarchCheck::Blocked},
        {{7, 6}, TeleportMarchCheck::Confirm},
        {{9}, TeleportMarchCheck::Confirm},  // troops on their way back from an encampment
        {{26, 31}, TeleportMarchCheck::Free},
        {{23}, TeleportMarchCheck::Blocked},
        {{}, TeleportMarchCheck::Free},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world::CheckMarchesForTeleport(Timers(c.kinds)), c.expected) << ::testing::PrintToString(c.kinds);
    }
}

TEST(TeleportMarchCheck, EachKindFallsInOneList) {
    for (int kind : {0, 5, 8, 14, 18, 23}) EXPECT_EQ(world::CheckMarchKind(kind), TeleportMarchCheck::Blocked) << kind;
    for (int kind : {1, 6, 9, 16, 19, 25}) EXPECT_EQ(world::CheckMarchKind(kind), TeleportMarchCheck::Confirm) << kind;
    for (int kind : {2, 3, 4, 7, 10, 15, 24, 26, 29, 32}) {
        EXPECT_EQ(world::CheckMarchKind(kind), TeleportMarchCheck::Free) << kind;
    }
}

}  // namespace
