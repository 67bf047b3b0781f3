/*
 * Turns a press of the button into a pardon request when the timer's data holds a captive record,
 * and otherwise only logs.
 */
#include "army/captives/prison_timer.h"

#include "army/captives/captive_records.h"
#include "army/captives/captive_requests.h"
#include "engine/base/log.h"

namespace army {

void PrisonTimer::onPardonPressed() {
    const auto* hero = std::any_cast<CharachterData::CapturedHeroDataUnit>(&callBackData);
    if (hero == nullptr) {
        engine::Log("PrisonTimer: no captive to set free");
        return;
    }
    CaptiveRequests::PardonHero(*hero);
}

}  // namespace army
