#pragma once
// Where notifications come from: the platform's push service, or the device itself.

#include <cstdint>

namespace core {

enum class NotificationType : std::int32_t { REMOTE = 0, LOCAL = 1 };

}  // namespace core
