/*
 * Starts a coroutine that writes the remaining seconds into the label, then waits a real second
 * before counting down.
 */
#include "ui/diagnostics/timer_test.h"

#include <fmt/format.h>

namespace ui {

std::string timerTest::Label(std::int64_t s) {
    const std::int64_t years = s / AYearSec;
    const std::int64_t months = (s - years * AYearSec) / AMonthSec;
    // A year is 12 whole months, so the remainder of the full count serves here: 93784 seconds
    // give 1 day, 2 hours, 3 minutes and 4 seconds, "00:00:01:02:03:04".
    const std::int64_t days = (s % AMonthSec) / ADaySec;
    const std::int64_t hours = (s % ADaySec) / AnHourSec;
    const std::int64_t minutes = (s % AnHourSec) / AMinSec;
    const std::int64_t seconds = s % AMinSec;
    return fmt::format("{:02}:{:02}:{:02}:{:02}:{:02}:{:02}", years, months, days, hours, minutes, seconds);
}

void timerTest::Start() { StartTask(CountCor(), "count"); }

engine::Task timerTest::CountCor() {
    for (std::int64_t s = totalTime; s > 0; --s) {
        if (engine::Label* label = timer.TryGet()) label->SetText(Label(s));
        co_await engine::RealSeconds(1.0);
    }
}

}  // namespace ui
