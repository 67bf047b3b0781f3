#include "ui/text/marquee_text_manager1.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"

namespace ui {

void MarqueeTextManager1::ShowMarqueeString(std::string_view yourString) {
    std::string text(yourString);  // the caller may hand in toShowstring itself
    if (IsActiveAndEnabled()) {
        StopTask(marqueeCor);
        if (!first || !second) {
            engine::LogError("marquee on '{}' has lost a text copy; its text is not shown", Owner().Path());
        } else {
            // A show starts from a clean state: a copy left over from an earlier, longer text would stand beside
            // a short one, and a restart while the second copy leads would put both copies on top of each other.
            second->Owner().SetActive(false);
            switchVector = false;
            first->Owner().SetActive(true);
            first->SetText(text);
            marqueeCor = StartTask(Initialiser(text), "marquee");
        }
    }
    toShowstring = std::move(text);
    isAssigned = true;
}

void MarqueeTextManager1::CloseMarqueeString() {
    StopTask(marqueeCor);
    for (const auto& copy : {first, second}) {
        if (engine::Label* label = copy.TryGet()) {
            engine::RectOf(label->Owner()).anchoredPosition = glm::vec2(0.0f);
            label->SetText("");
            label->Owner().SetActive(false);
        }
    }
    isAssigned = false;
    switchVector = false;
    toShowstring.clear();
}

void MarqueeTextManager1::OnEnable() {
    if (isAssigned) ShowMarqueeString(toShowstring);
}

engine::Task MarqueeTextManager1::Initialiser(std::string text) {
    co_await engine::NextFrame();  // two frames: the copies have been laid out at their text's width
    co_await engine::NextFrame();
    if (!first || !second) co_return;  // the copies went with their row
    engine::RectTransform& firstRect = engine::RectOf(first->Owner());
    marqueeDir = {-1.0f, 0.0f};
    bgWidth = engine::RectOf(Owner()).Size().x;
    textWidth = firstRect.Size().x;
    resetDis = marueeTextSpacing + textWidth;
    firstRect.anchoredPosition = glm::vec2(0.0f);
    if (textWidth <= bgWidth) co_return;
    second->SetText(text);
    second->Owner().SetActive(true);
    engine::RectOf(second->Owner()).anchoredPosition = {textWidth + marueeTextSpacing, 0.0f};
    marqueeCor = StartTask(Mover(textWidth + marueeTextSpacing), "marquee");
}

}  // namespace ui
