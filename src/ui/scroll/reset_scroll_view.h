#pragma once
// Makes a content size fitter measure its content again each time this object shows (a list refilled while
// hidden).

#include "engine/scene/component.h"
#include "engine/widgets/layout_group.h"

namespace ui {

class ResetScrollView final : public engine::Component {
public:
    engine::Handle<engine::ContentSizeFitter> contentSizeFilter;
    void OnEnable() override {
        if (engine::ContentSizeFitter* fitter = contentSizeFilter.TryGet()) {
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
        }
    }
};

}  // namespace ui
