#pragma once
// A popup's opening (from 92% to full size while fading in, over 180 ms) and closing (back and out in 120 ms,
// then the popup is destroyed), easing out, on unscaled time.

#include "engine/scene/component.h"

namespace kit {

class PopupMotion final : public engine::CloneableComponent<PopupMotion> {
public:
    void Start() override;
    // Plays the closing and then destroys `popupRoot`; a second call while closing does nothing.
    void Close(engine::Object& popupRoot);
    bool Closing() const { return closing_; }

private:
    engine::Task Open();
    engine::Task CloseThenDestroy(engine::Handle<engine::Object> popupRoot);
    bool closing_ = false;
    void Apply(float t);
};

}  // namespace kit
