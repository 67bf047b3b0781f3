/*
 * Enabling starts a task that scales the object from zero up to heartBeatScale and down to 1, one
 * step a frame.
 */
#include "ui/effects/plop_appear.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/self_transform.h"

namespace ui {

namespace {
constexpr float kCloseEnough = 0.02f;
}

void PlopAppear::OnEnable() { StartTask(PlopRightNow(), "PlopRightNow"); }

engine::Task PlopAppear::PlopRightNow() {
    SetSelfScale(Owner(), glm::vec3(0.0f));
    // Stops within kCloseEnough of the peak, which is then set exactly. At the defaults the rise
    // takes about (1.2 - 0.02) / 7 = 0.17 seconds.
    while (heartBeatScale - SelfScale(Owner()).x > kCloseEnough) {
        SetSelfScale(Owner(), SelfScale(Owner()) + glm::vec3(1.0f) * engine::Time().deltaTime * scaleSpeed);
        co_await engine::NextFrame();
    }
    SetSelfScale(Owner(), glm::vec3(heartBeatScale));
    while (SelfScale(Owner()).x - 1.0f > kCloseEnough) {
        SetSelfScale(Owner(), SelfScale(Owner()) - glm::vec3(1.0f) * engine::Time().deltaTime * scaleSpeed);
        co_await engine::NextFrame();
    }
    SetSelfScale(Owner(), glm::vec3(1.0f));
}

}  // namespace ui
