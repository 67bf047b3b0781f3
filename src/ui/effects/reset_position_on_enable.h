#pragma once
// Puts its rectangle back where it stood when made, each time it is shown and on request (the VIP screen's
// content returns to its first page).

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class ResetPositionOnEnable final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rectTransform;
    glm::vec2 initialRectPosition{0.0f};

    void ResetPositionContent();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace ui
