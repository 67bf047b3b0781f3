#pragma once
// The first-generation hospital's hold on its healing's timer bar, which nothing reads.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {
class TimerScript;
}

namespace army::legacy {

class HealTimerGetter final : public engine::Component {
public:
    engine::Handle<core::TimerScript> timerScript;
};

}  // namespace army::legacy
