/*
 * Splits a count of seconds into six units by division and remainder and joins them with colons.
 * DigitalTimeConverter hands its units to UpdateTimerLength, while DigitalTimeConverterMaster
 * joins its own; both format each unit through TwoDigits.
 */
#include "core/timers/time_text.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace core {

namespace {

constexpr std::int64_t kYear = 31104000;  // 360 days
constexpr std::int64_t kMonth = 2592000;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

// At least two digits; a negative value keeps its sign in front ("-05"). The magnitude is taken unsigned, so
// that the most negative value has one too.
std::string TwoDigits(std::int64_t value) {
    if (value >= 0) return fmt::format("{:02}", value);
    return fmt::format("-{:02}", 0 - static_cast<std::uint64_t>(value));
}

}  // namespace

std::string UpdateTimerLength(std::int64_t years, std::int64_t months, std::int64_t days, std::int64_t hours,
                              std::int64_t minutes, std::int64_t seconds) {
    const std::array<std::int64_t, 6> fields = {years, months, days, hours, minutes, seconds};
    // Only leading zeros go: 1 day and 5 seconds give 01:00:00:05.
    std::size_t first = 0;
    while (first < 4 && fields[first] == 0) ++first;  // minutes and seconds stay
    std::string text;
    for (std::size_t i = first; i < fields.size(); ++i) {
        if (!text.empty()) text += ':';
        text += TwoDigits(fields[i]);
    }
    return text;
}

std::string DigitalTimeConverter(std::int64_t t) {
    // Taking each remainder from `t` itself works because every unit is a whole multiple of the
    // next smaller one, 12 months to this year. 90061 gives 01:01:01:01.
    return UpdateTimerLength(t / kYear, (t % kYear) / kMonth, (t % kMonth) / kDay, (t % kDay) / kHour,
                             (t % kHour) / kMinute, t % kMinute);
}

std::string DigitalTimeConverterMaster(std::int64_t t) {
    // 365 is no multiple of 30, so the days are reduced step by step from whole days. The month
    // can reach 12: 364 days are 12 months and 4 days, 12:04:00:00:00.
    const std::int64_t wholeDays = t / kDay;
    const std::array<std::int64_t, 6> fields = {wholeDays / 365,    (wholeDays % 365) / 30, (wholeDays % 365) % 30,
                                                (t % kDay) / kHour, (t % kHour) / kMinute,  t % kMinute};
    std::vector<std::string> parts;
    parts.reserve(fields.size());
    for (std::int64_t field : fields) parts.push_back(TwoDigits(field));
    std::size_t first = 0;
    while (first < parts.size() && parts[first] == "00") ++first;
    // Without this, zero seconds would give an empty text.
    if (first == parts.size()) first = 0;  // all zero: all six remain
    std::string text;
    for (std::size_t i = first; i < parts.size(); ++i) {
        if (!text.empty()) text += ':';
        text += parts[i];
    }
    return text;
}

}  // namespace core
