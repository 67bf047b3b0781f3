#pragma once
// The two duration texts. DigitalTimeConverter is every countdown's: 360-day years, 30-day months, days, hours,
// minutes and seconds, two digits each, leading zero units dropped but minutes and seconds kept (59 -> 00:59,
// 3600 -> 01:00:00). DigitalTimeConverterMaster is shorter: 365-day years, and every leading "00" dropped
// (59 -> 59, 60 -> 01:00), but all six kept when all are zero.

#include <cstdint>
#include <string>

namespace core {

std::string DigitalTimeConverter(std::int64_t seconds);
std::string DigitalTimeConverterMaster(std::int64_t seconds);
// The formatting step of DigitalTimeConverter.
std::string UpdateTimerLength(std::int64_t years, std::int64_t months, std::int64_t days, std::int64_t hours,
                              std::int64_t minutes, std::int64_t seconds);

}  // namespace core
