/*
 * Reads the steady clock, the system clock and the local time zone afresh on each call, keeping no
 * state.
 */
#include "platform/system/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&instant, &local);
    // Positive east of UTC and including daylight saving at that instant, so one zone may give
    // 3600 in winter and 7200 in summer.
    return local.tm_gmtoff;
}

}  // namespace platform
