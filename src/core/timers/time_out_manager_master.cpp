/*
 * Hands out numbered delayed tasks: a start keeps the task's handle under a fresh token, a stop
 * finds it again by that token, and a task that waits out its time may end the session for all. No
 * method here erases an entry, so a token can still be found after its task has finished.
 */
#include "core/timers/time_out_manager_master.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace core {

void TimeOutManagerMaster::Awake() {
    instance = engine::Handle<TimeOutManagerMaster>(*this);
    isDebug = true;
}

std::int32_t TimeOutManagerMaster::StartTimeOut(const std::string& timeOutMessage) {
    (void)timeOutMessage;
    // Tokens count up from 0, so 0 is a valid token and no mark for "none".
    const std::int32_t token = timeOutID++;
    timeOutDictionary[token] = StartTask(TimeOut(), "TimeOut");
    return token;
}

void TimeOutManagerMaster::StopTimeOut(std::int32_t tokenID) {
    auto found = timeOutDictionary.find(tokenID);
    if (found == timeOutDictionary.end()) {
        engine::LogWarning("timers: no time-out {} to stop", tokenID);
        return;
    }
    StopTask(found->second);
}

void TimeOutManagerMaster::EndSession() {
    for (const auto& [token, task] : timeOutDictionary) StopTask(task);
    if (engine::Object* shown = timeOutObject.TryGet()) shown->SetActive(true);
    // This also halts the countdowns of TimerCoroutiner, which add up game time.
    engine::Time().timeScale = 0.0f;
}

engine::Task TimeOutManagerMaster::TimeOut() {
    // The duration is read as the wait begins and `isDebug` only after it, so changing the flag
    // still affects time-outs already waiting.
    co_await engine::Seconds{timeOutDuration};
    if (!isDebug) EndSession();
}

}  // namespace core
