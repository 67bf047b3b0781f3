// The two duration texts: every unit's form, the zero fields kept between others, and their two year lengths.
#include <gtest/gtest.h>

#include "core/timers/time_manager.h"

namespace {

TEST(TimeTextTest, CountdownTextKeepsMinutesAndSecondsAndDropsLeadingZeroUnits) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},
        {59, "00:59"},
        {60, "01:00"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {86399, "23:59:59"},
        {86400, "01:00:00:00"},
        {86400 + 3600 + 60 + 1, "01:01:01:01"},
        {2592000, "01:00:00:00:00"},
        {31104000 - 1, "11:29:23:59:59"},
        {31104000, "01:00:00:00:00:00"},  // a year of 360 days
        {31104000LL * 123, "123:00:00:00:00:00"},
        {-5, "00:-05"},
        {-3661, "-01:-01:-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::TimeManager::DigitalTimeConverter(c.seconds), c.text) << c.seconds;
    }
}

TEST(TimeTextTest, ShortTextDropsEveryLeadingZeroFieldButKeepsAllSixForNothing) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00:00:00:00"},
        {59, "59"},
        {60, "01:00"},
        {3600, "01:00:00"},
        {86400LL * 31, "01:01:00:00:00"},
        {31104000, "12:00:00:00:00"},          // 360 days are twelve months here
        {86400LL * 365, "01:00:00:00:00:00"},  // and a year is 365 days
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::TimeManager::DigitalTimeConverterMaster(c.seconds), c.text) << c.seconds;
    }
}

TEST(TimeTextTest, TheMostNegativeFieldKeepsItsSign) {
    EXPECT_EQ(core::TimeManager::UpdateTimerLength(INT64_MIN, 0, 0, 0, 0, 0), "-9223372036854775808:00:00:00:00:00");
}

}  // namespace
