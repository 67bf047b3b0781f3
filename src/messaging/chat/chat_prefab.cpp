/*
 * Parses a line's date once into seconds, then at each refresh subtracts it from the server's time
 * and writes the result on the time label. The date has to be set before a refresh can show an
 * age; without one, only the server's time is recorded.
 */
#include "messaging/chat/chat_prefab.h"

#include <algorithm>
#include <cmath>

#include "core/frame/date_time_getter.h"
#include "engine/base/log.h"
#include "engine/widgets/label.h"

namespace messaging {

void ChatPrefab::SetGenerationDate(const std::string& createdDate) {
    generationDateTime = core::DateTimeGetter::ParseDateTime(createdDate);
    if (!generationDateTime) engine::LogWarning("chat: the line {} has an unreadable date; no age shown", _id);
}

std::optional<std::string> ChatPrefab::AgeText(double secondsPast) {
    constexpr double kMinute = 60.0, kHour = 3600.0, kDay = 86400.0;
    const auto whole = [](double amount) { return std::to_string(static_cast<long long>(std::floor(amount))); };
    // A line dated ahead of the server's clock reads "0 seconds ago".
    const double seconds = std::max(0.0, secondsPast);
    if (seconds >= 5 * kDay) return std::nullopt;
    // Tests run from the largest unit down and round down: 90000 seconds is 1.04 days, so "1 days
    // ago".
    if (seconds >= kDay) return whole(seconds / kDay) + " days ago";
    if (seconds >= kHour) return whole(seconds / kHour) + " hours ago";
    if (seconds >= kMinute) return whole(seconds / kMinute) + " minutes ago";
    return whole(seconds) + " seconds ago";
}

void ChatPrefab::UpdateCurrentTimeStampAndCalculateDifference(std::int64_t serverMilliseconds) {
    currentTimestamp = serverMilliseconds;
    currentDateTime = static_cast<double>(serverMilliseconds) / 1000.0;
    if (!generationDateTime) return;
    // The totals keep their sign and may be negative; only the label's text is clamped.
    totalSecondsPast = *currentDateTime - *generationDateTime;
    totalMinutesPast = totalSecondsPast / 60.0;
    totalHoursPast = totalSecondsPast / 3600.0;
    totalDaysPast = totalSecondsPast / 86400.0;
    const std::optional<std::string> age = AgeText(totalSecondsPast);
    if (!age) return;
    if (engine::Label* label = messageTimeStampText.TryGet()) label->SetText(*age);
}

}  // namespace messaging
