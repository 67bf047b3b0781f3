#pragma once
// One row of the gymnos's table: a level and the share of experience a hero keeps at it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace city {

class GymnosPrefabHolder final : public engine::CloneableComponent<GymnosPrefabHolder> {
public:
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Label> benefitsText;

    void InitialisePrefab(int level, int benefits) {
        if (engine::Label* label = levelText.TryGet()) label->SetText(std::to_string(level));
        if (engine::Label* label = benefitsText.TryGet()) {
            label->SetText("Hero XP retained " + std::to_string(benefits) + " %");
        }
    }
};

}  // namespace city
