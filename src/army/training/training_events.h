#pragma once
// The training's handler of socket events, as the event table calls it.

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace army {

class TrainingEvents {
public:
    // "troopstrainedinfo": the training's timer goes, then the completion sound. Counts are not kept here:
    // the screens fetch them again when they open.
    static void AfterTroopsTrainingComplete(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace army
