#pragma once
// Whether the marches now running let the castle move. Our own marches out (scouting, attacking, capturing,
// donating, a rally we started) refuse it; marches coming at us, or troops on their way back from an
// encampment, ask first, since they arrive at once; every other kind is let through.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace core {
struct TimerDataUnit;
}

namespace world {

enum class TeleportMarchCheck { Free, Confirm, Blocked };

// Looks at every march timer: any blocking kind refuses, whatever the order in which the timers stand.
TeleportMarchCheck CheckMarchesForTeleport(const std::map<std::string, std::shared_ptr<core::TimerDataUnit>>& timers);

// The same for march kinds given by number, as the server numbers them.
TeleportMarchCheck CheckMarchKind(std::int32_t kind);

}  // namespace world
