#pragma once
// Pops its object in each time it is shown: from nothing up past full size to `heartBeatScale`, then back to
// exactly full size. Runs on game time.

#include "engine/scene/component.h"

namespace ui {

class PlopAppear final : public engine::Component {
public:
    float scaleSpeed = 7.0f;
    float heartBeatScale = 1.2f;

    void OnEnable() override;

private:
    engine::Task PlopRightNow();
};

}  // namespace ui
