/*
 * Each late update turns the page's y rotation into the opacity of its shade: 30 degrees gives
 * 0.45 * 0.5 = 0.225.
 */
#include "progression/research_screen/page_shade.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace progression {

void PageShade::LateUpdate() {
    const auto* page = Owner().GetComponent<engine::RectTransform>();
    engine::Image* image = shade.TryGet();
    if (page == nullptr || image == nullptr) return;
    const float opacity = kStandingShade * std::abs(std::sin(glm::radians(page->rotation.y)));
    // Skips changes too small to see; shown_ starts at -1, so the first update always writes.
    if (std::abs(opacity - shown_) < 0.004f) return;
    shown_ = opacity;
    image->color.a = opacity;
}

}  // namespace progression
