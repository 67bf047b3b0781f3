#include "core/loading/progress_bar_script.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace core {

void ProgressBarScript::InitialiseDownloadData(std::string_view status) {
    ++currentStepCount;
    if (engine::Label* text = progressStatusText.TryGet()) text->SetText(status);
}

engine::Task ProgressBarScript::UpdateProgressBar() {
    const double target = totalStepCount > 0 ? (1.0 / totalStepCount) * currentStepCount : 1.0;
    while (true) {
        engine::Image* fill = fillImage.TryGet();
        if (fill == nullptr) co_return;
        if (target - fill->fillAmount >= 0.01) {
            fill->fillAmount += engine::Time().deltaTime * fillSpeed;
            if (engine::Label* percent = progressPercentageText.TryGet()) {
                percent->SetText(std::to_string(static_cast<int>(std::ceil(fill->fillAmount * 100.0f))) + "%");
            }
            co_await engine::NextFrame();
        } else {
            fill->fillAmount = static_cast<float>(target);
            co_return;
        }
    }
}

}  // namespace core
