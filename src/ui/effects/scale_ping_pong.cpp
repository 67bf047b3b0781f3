/*
 * Takes a value bouncing between 0 and max - min away from max, so x and y swing from 1.1 to 0.9
 * by default while z stays 1.
 */
#include "ui/effects/scale_ping_pong.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/motion_math.h"
#include "ui/effects/self_transform.h"

namespace ui {

void ScalePingPong::Update() {
    const float p = PingPong(static_cast<float>(engine::Time().time) * speed, max - min);
    SetSelfScale(Owner(), {max - p, max - p, 1.0f});
}

void ScalePingPong::OnDisable() { SetSelfScale(Owner(), glm::vec3(1.0f)); }

}  // namespace ui
