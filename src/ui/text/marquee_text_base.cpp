/*
 * Runs the endless scroll shared by the marquee components: the leading copy goes step by step to
 * its target, then wraps behind the other and the roles swap. The component must set resetDis
 * before it starts Mover.
 */
#include "ui/text/marquee_text_base.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/text/marquee_step.h"

namespace ui {

engine::Task MarqueeTextBase::Mover(float moveTo) {
    const glm::vec2 target = marqueeDir * moveTo;
    while (true) {
        if (!first || !second) {
            engine::LogWarning("marquee on '{}' lost a text copy while scrolling; it stops", Owner().Path());
            co_return;
        }
        engine::RectTransform& firstRect = engine::RectOf(first->Owner());
        engine::RectTransform& secondRect = engine::RectOf(second->Owner());
        engine::RectTransform& leading = switchVector ? secondRect : firstRect;
        engine::RectTransform& trailing = switchVector ? firstRect : secondRect;
        if (MarqueeStep(leading, trailing, target, speed * engine::Time().fixedDeltaTime)) {
            co_await engine::NextFrame();
            continue;
        }
        // No frame is awaited here, so the new leader takes its first step in the same frame and
        // the scroll does not pause at the wrap.
        MarqueeWrap(leading, resetDis);
        switchVector = !switchVector;
    }
}

}  // namespace ui
