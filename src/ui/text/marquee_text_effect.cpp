/*
 * Shows a text in the first copy, waits for layout, and starts Mover only if the text is wider
 * than the background. ShowMarqueeString sets the text, and Initialiser then measures it and sets
 * up the second copy. On an inactive component the text is set but nothing is measured.
 */
#include "ui/text/marquee_text_effect.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"

namespace ui {

void MarqueeTextEffect::ShowMarqueeString(std::string_view yourString) {
    if (!first || !second) {
        engine::LogError("marquee effect on '{}' has lost a text copy; its text is not shown", Owner().Path());
        return;
    }
    first->Owner().SetActive(true);
    first->SetText(yourString);
    if (IsActiveAndEnabled()) StartTask(Initialiser(std::string(yourString)), "marquee");
}

engine::Task MarqueeTextEffect::Initialiser(std::string text) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!first || !second) co_return;  // the copies went with their rows
    marqueeDir = {-1.0f, 0.0f};
    bgWidth = engine::RectOf(Owner()).sizeDelta.x;
    textWidth = engine::RectOf(first->Owner()).sizeDelta.x;
    resetDis = marueeTextSpacing + textWidth;
    if (textWidth <= bgWidth) co_return;
    second->SetText(text);
    second->Owner().SetActive(true);
    // A text 300 wide with a spacing of 160 puts the second copy at 460, and Mover takes the
    // leader the same 460 to the left.
    engine::RectOf(second->Owner()).anchoredPosition = {textWidth + marueeTextSpacing, 0.0f};
    StartTask(Mover(textWidth + marueeTextSpacing), "marquee");
}

}  // namespace ui
