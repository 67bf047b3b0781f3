/*
 * Leaves set-up and finished timers to the prison's code and changes only the timers, which get
 * the altar's own holder and text.
 */
#include "army/captives/altar.h"

#include "core/timers/time_manager.h"

namespace army {

void Altar::onInit() { Prison::onInit(); }

void Altar::onCreateTimer() {
    const core::TimeManager* time = core::TimeManager::instance.TryGet();
    CreateTimers(time != nullptr ? time->altarBuildingTimerHolder.TryGet() : nullptr, " is to be Executed in", true);
}

void Altar::onTimerFinished(const std::any& data) { Prison::onTimerFinished(data); }

}  // namespace army
