#pragma once
// The reset popups. The soft one slides in from the top with its message, stays `showTime` seconds and leaves
// by itself; the hard one scales up over an input blocker and stays until the player tries again (the client
// restarts from its first scene) or quits. One show runs at a time; a new one restarts it.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
class RectTransform;
}  // namespace engine

namespace ui {

class PopupManagerMaster final : public engine::Component {
public:
    static constexpr std::string_view kNoContent = "Server not working";

    // The first one shown; a later one leaves it in place. Empty once it is gone.
    static inline engine::Handle<PopupManagerMaster> instance;

    float showTime = 2.5f;
    float popUpSpeed = 8.0f;      // the hard window's scale
    float popUpMoveSpeed = 6.0f;  // the soft window's slide
    engine::Handle<engine::Object> inputBlocker;
    engine::Handle<engine::RectTransform> popUpWindowHR;
    engine::Handle<engine::Label> popUpTextHR;
    engine::Handle<engine::RectTransform> popUpWindowSR;
    engine::Handle<engine::Label> popUpTextSR;
    glm::vec2 endTarget{0.0f, -60.0f};
    glm::vec2 restTarget{0.0f, 60.0f};

    // A soft reset without content (or with an empty one) says "Server not working".
    void ShowPopUp(std::optional<std::string_view> content, bool isSoftReset);
    void TryAgain();
    void QuitNow();
    // Hides the input blocker, sets both windows to scale zero and stops a show still moving.
    void ResetPopUp();

    // Whether a show is still moving its window.
    bool Running() const { return show_.Running(); }

    void OnEnable() override;

private:
    engine::Task SoftReset();
    engine::Task HardReset();

    engine::TaskHandle show_;
};

}  // namespace ui
