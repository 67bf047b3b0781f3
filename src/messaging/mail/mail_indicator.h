#pragma once
// The mail button's call for attention while unread mail waits: its icon swells and settles, on unscaled time.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace messaging {

class MailIndicator final : public engine::Component {
public:
    MailIndicator() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Object> target;  // the icon that swells

    bool Running() const { return running_; }
    void SetRunning(bool running);
    void Update() override;

private:
    bool running_ = false;
    float phase_ = 0.0f;
};

}  // namespace messaging
