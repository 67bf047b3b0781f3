/*
 * Turns date texts and millisecond counts into what the player reads. ParseDateTime walks a text
 * with one position that Digits and Expect move forward, checks the ranges, then picks the
 * conversion by the zone at the end. The two text getters pass its seconds to Format, which
 * applies the device's time zone and the locale. unixtoDT and WeekdayAndShortDate start from
 * milliseconds and need no parsing.
 */
#include "core/frame/date_time_getter.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/base/log.h"

namespace core {
namespace {

// Reads `count` digits at `at` into `value`.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
    if (at + static_cast<std::size_t>(count) > text.size()) return false;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
    // from_chars stops early at a character it can't use, so "5-" read as two digits would pass as
    // 5 without the test of `end`. The position moves only on success.
    if (error != std::errc() || end != text.data() + at + count) return false;
    at += static_cast<std::size_t>(count);
    return true;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when 400 divides them: 2000 is one, 1900 isn't. The month
    // has to be 1 to 12 already, as it indexes the table.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::string Format(double seconds, const char* pattern) {
    // Rounding down, not toward zero, keeps moments before 1970 in their own second: -0.5 belongs
    // to second -1.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    if (localtime_r(&whole, &local) == nullptr) return {};
    char out[64];
    // strftime gives 0 when the result doesn't fit the buffer, which makes the returned text
    // empty.
    const std::size_t length = std::strftime(out, sizeof out, pattern, &local);
    return std::string(out, length);
}

}  // namespace

std::optional<double> DateTimeGetter::ParseDateTime(std::string_view text) {
    std::tm parts{};
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) || !Expect(text, at, '-') ||
        !Digits(text, at, 2, day)) {
        return std::nullopt;
    }
    double fraction = 0.0;
    // The time is optional, and so are its seconds and their fraction; a date alone means
    // midnight.
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute)) return std::nullopt;
        if (at < text.size() && text[at] == ':') {
            ++at;
            if (!Digits(text, at, 2, second)) return std::nullopt;
        }
        if (at < text.size() && text[at] == '.') {
            const std::size_t start = ++at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            if (at == start) return std::nullopt;
            // The digits are read as a decimal part, so ".5" is 0.5 s and ".023" is 0.023 s.
            fraction = std::stod("0." + std::string(text.substr(start, at - start)));
        }
    }
    // The month is tested before DaysIn uses it as an index, so the order of these tests matters.
    // Second 60 is let through for leap seconds, and the conversion carries it into the next
    // minute.
    if (month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;  // the 30th of February would otherwise become a day of March
    }
    // std::tm counts years from 1900 and months from 0: May 2019 is 119 and 4.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    std::time_t when = 0;
    if (at == text.size()) {  // no zone: local time
        // -1 lets mktime work out whether daylight saving applies; the 0 left by the initialiser
        // would claim that it doesn't.
        parts.tm_isdst = -1;
        when = std::mktime(&parts);
    } else if (text[at] == 'Z' && at + 1 == text.size()) {
        when = timegm(&parts);
    } else if ((text[at] == '+' || text[at] == '-') && text.size() - at == 6 && text[at + 3] == ':') {
        const int sign = text[at] == '+' ? 1 : -1;
        std::size_t zone = at + 1;
        int offsetHours = 0, offsetMinutes = 0;
        if (!Digits(text, zone, 2, offsetHours) || !Expect(text, zone, ':') || !Digits(text, zone, 2, offsetMinutes)) {
            return std::nullopt;
        }
        // The offset is how far the written time is ahead of UTC, so it is taken away: 14:00+02:00
        // is 14:00 - 7200 s = 12:00 UTC.
        when = timegm(&parts) - static_cast<std::time_t>(sign) * (offsetHours * 3600L + offsetMinutes * 60L);
    } else {
        return std::nullopt;
    }
    // timegm and mktime work in whole seconds, so the fraction joins only here.
    return static_cast<double>(when) + fraction;
}

std::string DateTimeGetter::GetTimeFromDateTimeString(std::string_view dateTimeString) {
    const std::optional<double> when = ParseDateTime(dateTimeString);
    if (!when) {
        engine::LogWarning("dates: '{}' is not a date-time", dateTimeString);
        return {};
    }
    return Format(*when, "%X");
}

std::string DateTimeGetter::GetDateFromDateTimeString(std::string_view dateTimeString) {
    const std::optional<double> when = ParseDateTime(dateTimeString);
    if (!when) {
        engine::LogWarning("dates: '{}' is not a date-time", dateTimeString);
        return {};
    }
    return Format(*when, "%x");
}

LocalDateTime DateTimeGetter::unixtoDT(std::int64_t unixTimeStamp) {
    const double seconds = static_cast<double>(unixTimeStamp) / 1000.0;
    // Rounding down keeps the millisecond part positive: -1 ms becomes second -1 with 999 ms.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    LocalDateTime result;
    if (localtime_r(&whole, &local) == nullptr) {
        engine::LogWarning("dates: {} ms is beyond the calendar", unixTimeStamp);
        // The caller gets the default, 1970-01-01 00:00:00, and only the log tells it from a real
        // date.
        return result;
    }
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    // The remainder turns a part that rounds up to 1000 into 0, keeping the field within 0 to 999.
    result.millisecond = static_cast<int>(std::lround((seconds - std::floor(seconds)) * 1000.0)) % 1000;
    return result;
}

std::string DateTimeGetter::WeekdayAndShortDate(std::int64_t unixTimeStamp) {
    // Fixed names keep the weekday English in every locale; the order follows tm_wday, where 0 is
    // Sunday.
    static constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
    const auto whole = static_cast<std::time_t>(std::floor(static_cast<double>(unixTimeStamp) / 1000.0));
    std::tm local{};
    if (localtime_r(&whole, &local) == nullptr || local.tm_wday < 0 || local.tm_wday > 6) {
        engine::LogWarning("dates: {} ms is beyond the calendar", unixTimeStamp);
        return {};
    }
    return std::string(kWeekdays[local.tm_wday]) + ", " + Format(static_cast<double>(whole), "%x");
}

}  // namespace core
