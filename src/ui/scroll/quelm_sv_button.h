#pragma once
// An item of the snapping carousel: it tints while pressed and holds the item's click actions, which the
// carousel raises for a short tap that begins and ends on this item. Ids follow the order buttons were made in
// (a copy takes a new one).

#include <glm/glm.hpp>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace ui {

class QUELMSVButton final : public engine::CloneableComponent<QUELMSVButton> {
public:
    QUELMSVButton() : localID(nextID_++) {}
    QUELMSVButton(const QUELMSVButton& other);

    int localID;
    engine::Event<> clickEvent;
    engine::Handle<engine::Image> targetImage;
    glm::vec4 clickColor{0.78f, 0.74f, 0.66f, 1.0f};
    glm::vec4 restColor{1.0f};

    void OnPressClick();
    void OnReleaseClick();
    void OnClickSuccess() { clickEvent.Invoke(); }
    void Awake() override;

private:
    static int nextID_;
};

}  // namespace ui
