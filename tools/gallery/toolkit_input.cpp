#include "toolkit_input.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"
#include "ui/input/button_expander.h"
#include "ui/input/button_mod0.h"
#include "ui/input/pinch_zoom.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace {

// A row that clicks only on a tap: a swipe across it (more than a tenth of the screen) counts nothing.
void TapRow(engine::Object& column) {
    engine::RectTransform& row = kit::Block(column, "TapRow", {0.0f, kit::theme::kRowHeight * 1.5f});
    kit::SkinImage(row.Owner(), art::Skin::Row, "Background");
    auto& button = row.Owner().AddComponent<ui::ButtonMod0>();
    button.targetGraphic = row.Owner().Find("Background")->GetComponent<engine::Image>();
    button.onClickColor = glm::vec4(0.82f, 0.78f, 0.70f, 1.0f);
    engine::Label& text = kit::Text(row.Owner(), "Tap me, or swipe across: taps 0", kit::theme::text::kBody,
                                    engine::HorizontalAlign::Center);
    auto taps = std::make_shared<int>(0);
    button.onClickFunctions.Add(text, [label = engine::Handle<engine::Label>(text), taps] {
        label->SetText(fmt::format("Tap me, or swipe across: taps {}", ++*taps));
    });
}

// A chapter row whose button folds three lesson rows out and in, turning its arrow from left to down.
void Chapter(engine::Object& column) {
    engine::RectTransform& chapter = kit::Block(column, "Chapter", {0.0f, kit::theme::kRowHeight});
    kit::SkinImage(chapter.Owner(), art::Skin::Row);
    auto& expander = chapter.Owner().AddComponent<ui::ButtonExpander>();
    engine::Image& arrow = kit::IconImage(chapter.Owner(), icons::Back, 56.0f);
    engine::RectOf(arrow.Owner()).Place({1.0f, 0.5f}, glm::vec2(56.0f), {-60.0f, 0.0f});
    expander.ChapterNameText =
        kit::Text(chapter.Owner(), "Chapter 1: Economy", kit::theme::text::kBody, engine::HorizontalAlign::Left, 30.0f);
    for (const char* lesson : {"1.1  Farming", "1.2  Logging", "1.3  Masonry"}) {
        engine::Label& row = kit::ValueRow(column, icons::Info, lesson);
        engine::Object* line = row.Owner().Parent();
        while (line != nullptr && line->Parent() != &column) line = line->Parent();
        if (line == nullptr) continue;
        line->SetActive(false);
        expander.expandees.emplace_back(line);
    }
    engine::Handle<ui::ButtonExpander> fold(expander);
    engine::Handle<engine::Object> turn(arrow.Owner());
    auto& toggle = chapter.Owner().AddComponent<engine::Button>();
    toggle.onClick.Add(chapter.Owner(), [fold, turn] {
        if (fold && turn) fold->Drop(*turn);
    });
}

// A picture tagged "Pseudo3D" in a clipped frame, zoomed by two fingers or the wheel.
void PinchPicture(engine::Object& column) {
    engine::RectTransform& frame = kit::Block(column, "PinchFrame", {0.0f, 640.0f});
    kit::SkinImage(frame.Owner(), art::Skin::Well);
    frame.Owner().AddComponent<engine::RectMask>();
    engine::Image& picture = kit::IconImage(frame.Owner(), icons::Map, 520.0f);
    picture.Owner().SetTag(ui::kPseudo3DTag);
    auto& zoom = picture.Owner().AddComponent<ui::PinchZoom>();
    zoom.backgroundRect = frame;
    zoom.pinchToZoomValues = ui::kPinchToZoomTuning;
}

// Says, at each press of the first finger, whether the detector finds it over the interface layer.
class OverReport final : public engine::Component {
public:
    OverReport() : Component(engine::kUpdatePhase) {}
    engine::Handle<ui::UIObjectDetector> detector;
    engine::Handle<engine::Label> line;
    void Update() override {
        engine::UiSystem* widgets = engine::UiSystem::TryCurrent();
        if (widgets == nullptr || !detector || !line) return;
        for (const engine::Touch& touch : widgets->Input().Touches()) {
            if (touch.fingerId != 0 || touch.phase != engine::TouchPhase::Began) continue;
            line->SetText(detector->IsOverUIObject() ? "That press was over the interface"
                                                     : "That press went through to the world");
        }
    }
};

}  // namespace

void BuildToolkitInputPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Touch", [] {});
    screen.root->SetLayerRecursively(ui::kUILayer);
    engine::Object& column = kit::Column(*screen.body, kit::theme::kRowGap, kit::theme::kScreenMargin);
    kit::Heading(column, "Tap, not swipe");
    TapRow(column);
    kit::Heading(column, "Chapters");
    Chapter(column);
    kit::Heading(column, "Pinch or wheel");
    PinchPicture(column);

    // The picture's frame stands for the city behind the interface: it is left off the "UI" layer.
    column.Find("PinchFrame")->SetLayerRecursively(ui::kDefaultLayer);
    auto& detector = canvasRoot.AddChild("UIObjectDetector").AddComponent<ui::UIObjectDetector>();
    auto& report = canvasRoot.AddChild("OverReport").AddComponent<OverReport>();
    report.detector = detector;
    report.line = kit::ValueRow(column, icons::Search, "Press anywhere");
}
