#pragma once
// Three tier tables under their headers, of which one is open: the open table takes most of the screen's
// height, the others fold to nothing, and every header takes a twentieth. Only heights change.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace progression {

class ResearchTierScript final : public engine::Component {
public:
    static constexpr float kFolded = -2.0f;

    bool isFirstOpen = true;
    float Padding = 0.0f;
    float ScrollHeight = 0.0f;  // worked out at start
    float ButtonHeight = 0.0f;
    engine::Handle<engine::RectTransform> Scroll1, Scroll2, Scroll3;
    engine::Handle<engine::RectTransform> Button1, Button2, Button3;
    engine::Handle<engine::RectTransform> LastOpened;

    void Start() override;
    // Folds the open table and opens this one.
    void OpenTierTable(engine::RectTransform& tierTable);

private:
    float ScreenHeight() const;
};

}  // namespace progression
