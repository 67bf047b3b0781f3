#pragma once
// Time-outs that end play: each waits `timeOutDuration` seconds and then, unless `isDebug`, stops every
// time-out, shows `timeOutObject` and stands game time still. `isDebug` is set when the object is made, so
// as it stands no time-out ends play.

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace core {

class TimeOutManagerMaster final : public engine::Component {
public:
    static inline engine::Handle<TimeOutManagerMaster> instance;

    std::int32_t timeOutID = 0;
    float timeOutDuration = 60.0f;
    std::map<std::int32_t, engine::TaskHandle> timeOutDictionary;
    engine::Handle<engine::Object> timeOutObject;
    bool isDebug = false;

    void Awake() override;
    // Starts a time-out and gives its token; the message is not used.
    std::int32_t StartTimeOut(const std::string& timeOutMessage);
    // Stops that time-out; its entry stays.
    void StopTimeOut(std::int32_t tokenID);
    void EndSession();

private:
    engine::Task TimeOut();
};

}  // namespace core
