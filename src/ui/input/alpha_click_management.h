#pragma once
// Makes its image take touches only where it is fully opaque, so a round or ragged button lets a tap on its
// transparent corners through to what lies behind.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace ui {

class AlphaClickManagement final : public engine::CloneableComponent<AlphaClickManagement> {
public:
    engine::Handle<engine::Image> theButton;

    void Start() override {
        theButton = Owner().GetComponent<engine::Image>();
        if (engine::Image* image = theButton.TryGet()) image->alphaHitThreshold = 1.0f;
    }
};

}  // namespace ui
