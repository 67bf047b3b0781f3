#pragma once
// The time sources: a monotonic clock for frames and the wall clock with its time zone for dates.
// Both are injectable so that tests can step time and fix the zone.

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
    // Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UnixMillis() const = 0;
    // The local zone's offset from UTC, in seconds, at the given instant.
    virtual std::int64_t UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

// The machine's clocks and zone.
class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    std::int64_t UnixMillis() const override;
    std::int64_t UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

// A clock that moves only when told: the driver's and the tests'.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(std::int64_t unixMillis = 1'767'225'600'000, std::int64_t utcOffsetSeconds = 0)
        : unixMillis_(unixMillis), utcOffset_(utcOffsetSeconds) {}
    double MonotonicSeconds() const override { return monotonic_; }
    std::int64_t UnixMillis() const override { return unixMillis_ + static_cast<std::int64_t>(monotonic_ * 1000.0); }
    std::int64_t UtcOffsetSeconds(std::int64_t) const override { return utcOffset_; }

    void Advance(double seconds) { monotonic_ += seconds; }
    void SetUnixMillis(std::int64_t unixMillis) {
        unixMillis_ = unixMillis - static_cast<std::int64_t>(monotonic_ * 1000.0);
    }

private:
    double monotonic_ = 0.0;
    std::int64_t unixMillis_;
    std::int64_t utcOffset_;
};

}  // namespace platform
