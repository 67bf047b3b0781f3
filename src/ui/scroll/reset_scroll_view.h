#pragma once
// Makes a content size fitter measure its content again each time this object shows (a list refilled while
// hidden).

#include "engine/scene/component.h"
#include "engine/scene/copy_map.h"
#include "engine/widgets/layout_group.h"

namespace ui {

class ResetScrollView final : public engine::CloneableComponent<ResetScrollView> {
public:
    engine::Handle<engine::ContentSizeFitter> contentSizeFilter;
    void AfterCopy(const engine::CopyMap& map) override { contentSizeFilter = map.Remap(contentSizeFilter); }
    void OnEnable() override {
        if (engine::ContentSizeFitter* fitter = contentSizeFilter.TryGet()) {
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
        }
    }
};

}  // namespace ui
