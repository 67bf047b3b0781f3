#pragma once
// Keeps a list's bar in step with its content: put it on the content, whose size changes as rows come and go.

#include "engine/scene/component.h"
#include "engine/scene/copy_map.h"
#include "ui/scroll/scroll_view_mod0.h"

namespace ui {

class TriggerHandleSize final : public engine::CloneableComponent<TriggerHandleSize> {
public:
    engine::Handle<ScrollViewMod0> scMod0;
    void Awake() override;
    void AfterCopy(const engine::CopyMap& map) override { scMod0 = map.Remap(scMod0); }
};

}  // namespace ui
