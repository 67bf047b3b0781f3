#pragma once
// The slide-in toast: a window that slides down from its rest place above the top edge, stays `showTime`
// seconds and slides back. A new toast restarts the slide from the rest place; there is no queue.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace ui {

class PopUpManager final : public engine::Component {
public:
    static constexpr glm::vec2 kEndTarget{0.0f, -60.0f};
    static constexpr glm::vec2 kRestTarget{0.0f, 60.0f};

    // The last toast made; empty once it is gone.
    static inline engine::Handle<PopUpManager> instance;

    float popUpSpeed = 6.0f;
    float showTime = 2.0f;
    engine::Handle<engine::RectTransform> popUpWindow;
    engine::Handle<engine::Label> popUpText;

    // `isHard` is accepted for the callers' sake and changes nothing.
    void ShowPopUp(std::string_view content, bool isHard = false);
    bool Sliding() const;

    void Awake() override;

private:
    engine::Task Slide();
};

}  // namespace ui
