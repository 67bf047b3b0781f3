#pragma once
// The server's dates as the player reads them, in the device's time zone and locale. A text that isn't a
// date gives an empty text (logged), never a wrong one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A moment as the device's clock shows it.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

struct DateTimeGetter {
    // The locale's long time ("14:05:09") of a server date-time text such as "2026-12-29T01:55:49.000Z".
    static std::string GetTimeFromDateTimeString(std::string_view dateTimeString);
    // The locale's short date of the same text.
    static std::string GetDateFromDateTimeString(std::string_view dateTimeString);
    // Milliseconds since 1970-01-01 UTC as a local date-time.
    static LocalDateTime unixtoDT(std::int64_t unixTimeStamp);
    // The same moment as the English name of its local weekday, ", " and the locale's short date:
    // "Tuesday, 12/29/26". Empty (logged) beyond the calendar.
    static std::string WeekdayAndShortDate(std::int64_t unixTimeStamp);

    // Reads an ISO 8601 date-time: "Z" or an offset is UTC-based, none is local time. Seconds since the epoch.
    static std::optional<double> ParseDateTime(std::string_view text);
};

}  // namespace core
