#pragma once
// A march's speed-up and recall, each paid with one item the player chose on the item screen. A speed-up asks the
// server to shorten the running stage and makes the timer again from the answer's times; a recall turns a march on
// its way at the point its marker has reached. The item is spent, and the recalled march's kind changes, only when
// the server has accepted; a stage that ended while the item screen was open sends and spends nothing.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/frame/base_manager.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/speed_up_data.h"
#include "marches/march_timers/march_kinds.h"
#include "marches/speed_up/speed_up_records.h"

namespace marches {

class MarchSpeedUpManager : public core::BaseManager<MarchSpeedUpManager> {
public:
    using core::BaseManager<MarchSpeedUpManager>::BaseManager;

    // One of the ten speed-ups, from the hook of a march of kind `kind`: posts "timer_id" and "shop_id" to the
    // path's endpoint.
    void MarchSpeedUp(SpeedUpPath path, EnumData::MarchTimerTypes kind, const core::SpeedUpData& d);
    // The recall hook of the recallable kinds: posts "timer_id", "type", "shop_id", "x" and "y".
    void onRecallMarching(const core::RecallData& r);

    // Turns the march around: it runs from where its marker stands (or, with the marker gone, from `turned`) back to
    // where it started, under its id and its current kind. Only the player who recalled it gets a speed-up button.
    static void updateRecallOnResponse(const std::shared_ptr<core::KingdomViewTimerDataUnit>& k,
                                       const RecallResponse::RootObject& answer, bool iAmAttacker, glm::ivec2 turned);

private:
    void OnSpeedUpAnswer(const core::SpeedUpData& d, bool sound, const std::string& answer);
    void OnRecallAnswer(const std::shared_ptr<core::KingdomViewTimerDataUnit>& sent, const core::RecallData& r,
                        EnumData::MarchTimerTypes returning, glm::ivec2 turned, const std::string& answer);
};

}  // namespace marches
