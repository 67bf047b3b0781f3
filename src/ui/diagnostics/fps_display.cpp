#include "ui/diagnostics/fps_display.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"

namespace ui {

std::string FPSDisplay::Text(float deltaTime) {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

void FPSDisplay::Start() {
    if (label) return;  // a label of the scene's own keeps its place
    label = engine::MakeLabel(Owner(), "");
    PlaceLabel();
}

void FPSDisplay::PlaceLabel() {
    engine::Label* shown = label.TryGet();
    if (shown == nullptr) return;
    // Across the screen from its middle down, a fifth of its height, in deep blue at 6% of its height.
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    const glm::ivec2 screen = ui != nullptr ? ui->ScreenSize() : glm::ivec2(1080, 1920);
    const int height = screen.y * 2 / 10;
    const int fontSize = screen.y * 6 / 100;  // whole numbers, as the overlay sizes it
    shown->style.size = static_cast<float>(fontSize);
    shown->style.horizontal = engine::HorizontalAlign::Left;
    shown->style.vertical = engine::VerticalAlign::Middle;
    shown->style.overflow = engine::TextOverflow::Overflow;
    shown->color = glm::vec4(0.0f, 0.0f, 0.5f, 1.0f);
    engine::RectTransform& rect = engine::RectOf(shown->Owner());
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 0.5f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, static_cast<float>(height)};
    rect.anchoredPosition = {0.0f, 0.0f};
}

void FPSDisplay::Step(float frameSeconds) {
    deltaTime += (frameSeconds - deltaTime) * 0.1f;
    if (engine::Label* shown = label.TryGet()) shown->SetText(Text(deltaTime));
}

void FPSDisplay::Update() { Step(engine::Time().unscaledDeltaTime); }

}  // namespace ui
