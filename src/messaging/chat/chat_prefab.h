#pragma once
// One line row of the chat: its parts, and its clock. The time label first reads the line's time of day, and
// after each refresh from the server's clock how long ago the line was written, up to five days.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class ButtonMod0;
}

namespace messaging {

class ChatPrefab final : public engine::CloneableComponent<ChatPrefab> {
public:
    std::string _id;
    engine::Handle<ui::ButtonMod0> chatButton;  // absent on a broadcast line
    engine::Handle<engine::Object> chatMessageInfoPanel;
    engine::Handle<engine::Image> chatBoxBGImage;
    engine::Handle<engine::Label> messageContentText;
    engine::Handle<engine::Label> messageTimeStampText;
    engine::Handle<engine::Object> userInfoPanel;
    engine::Handle<engine::Image> playerProfileImage;
    engine::Handle<engine::Label> playerNameText;
    engine::Handle<engine::Label> playerLevelText;
    // The tap listener the chat added, taken off again when the row goes back to the pool.
    std::optional<engine::ListenerId> tapListener;

    std::int64_t currentTimestamp = 0;         // the server's time of the last refresh, Unix milliseconds
    std::optional<double> generationDateTime;  // when the line was written, seconds since the epoch
    std::optional<double> currentDateTime;
    double totalSecondsPast = 0.0, totalMinutesPast = 0.0, totalHoursPast = 0.0, totalDaysPast = 0.0;

    // Reads the line's `Created_date`; a date that doesn't parse is logged and leaves the row without an age.
    void SetGenerationDate(const std::string& createdDate);
    void UpdateCurrentTimeStampAndCalculateDifference(std::int64_t serverMilliseconds);

    // The age label of a line that many seconds old: "N seconds ago" up to "N days ago" ("1 days ago" too), or
    // nothing from five days on, where the time of day stays.
    static std::optional<std::string> AgeText(double secondsPast);
};

}  // namespace messaging
