#pragma once
// A popup's opening: from 92% to full size while fading in, over 180 ms, easing out, on unscaled time.

#include "engine/scene/component.h"

namespace kit {

class PopupMotion final : public engine::CloneableComponent<PopupMotion> {
public:
    void Start() override;

private:
    engine::Task Open();
    void Apply(float t);
};

}  // namespace kit
