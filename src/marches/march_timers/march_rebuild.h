#pragma once
// A march timer made again with new times under the same id: after a speed-up, for the other party's push of
// one, and when a march's target moved. The march keeps its cells, name, kind, heroes and its speed-up and
// recall hooks; its buttons follow the answer's two flags.

#include <string>

namespace marches {

class MarchRebuild {
public:
    // `answer` is a KingdomViewTimerResponse::RootObject as JSON text. An id that runs no march changes nothing;
    // a march whose new times have nothing left only ends.
    static void updateKingdomViewTimer(const std::string& answer);
};

}  // namespace marches
