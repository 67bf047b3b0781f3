/*
 * CheckFinishStatus sets or clears a mark for each resource, and Update colours the icons from
 * those marks.
 */
#include "ui/effects/resource_alpha_switcher.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "ui/effects/motion_math.h"

namespace ui {

void ResourceAlphaSwitcher::CheckFinishStatus(std::int64_t val, int resourceNameEnum) {
    if (resourceNameEnum < 0 || static_cast<std::size_t>(resourceNameEnum) >= resourceImageLists.size()) {
        engine::LogWarning("resource bar: no icon for resource {}; its stock {} is not marked", resourceNameEnum, val);
        return;
    }
    resourceImageLists[static_cast<std::size_t>(resourceNameEnum)].finished = val <= 0;
}

void ResourceAlphaSwitcher::Update() {
    // One blend serves all marked icons, so they blink in step. At the defaults it goes from
    // color1 to color2 and back once a second.
    const glm::vec4 blink = Lerp(color1, color2, PingPong(static_cast<float>(engine::Time().time) * speed, timeLength));
    for (const ResourceImageUnit& unit : resourceImageLists) {
        // The colour is rewritten each update, so a cleared mark turns the icon white on the next
        // one.
        if (engine::Image* image = unit.resourceImage.TryGet()) image->color = unit.finished ? blink : glm::vec4(1.0f);
    }
}

}  // namespace ui
