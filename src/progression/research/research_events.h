#pragma once
// The research push: a research finished on the server.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json_fields.h"
#include "engine/net/socketio_event.h"

namespace SocketConst {
inline constexpr std::string_view ACTION_RESEARCH_TIMER = "updateforuserresearch";
}

namespace core {
class VHSocketManager;
}

namespace progression {

// "updateforuserresearch".
struct ResearchSocketResponseDataUnit {
    std::string timer_id;
    std::int32_t level = 0;
    std::string level_id;
    std::string message;
    std::string plot_id;
    std::string chapter_id;
    std::string lesson_id;
};
VH_JSON_FIELDS(ResearchSocketResponseDataUnit, timer_id, level, level_id, message, plot_id, chapter_id, lesson_id)

class ResearchEvents {
public:
    ResearchEvents() = delete;
    // Raises the lesson by one level (the push's `level` is not read) and plays the completion sound.
    static void AfterResearchComplete(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace progression
