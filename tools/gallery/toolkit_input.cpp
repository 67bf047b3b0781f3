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
#include "ui/input/chapter_row.h"
#include "ui/input/pinch_zoom.h"
#include "ui/input/tap_area.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace {

// A row that clicks only on a tap: a swipe across it (more than a tenth of the screen) counts nothing.
void TapRow(engine::Object& column) {
    engine::RectTransform& row = kit::Block(column, "TapRow", {0.0f, kit::theme::kRowHeight * 1.5f});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    ui::ButtonMod0& button = ui::MakeTapArea(row.Owner());
    engine::Label& text = kit::Text(row.Owner(), "Tap me, or swipe across: taps 0", kit::theme::text::kBody,
                                    engine::HorizontalAlign::Center);
    auto taps = std::make_shared<int>(0);
    button.onClickFunctions.Add(text, [label = engine::Handle<engine::Label>(text), taps] {
        label->SetText(fmt::format("Tap me, or swipe across: taps {}", ++*taps));
    });
}

// A chapter whose row folds three lessons out and in.
void Chapter(engine::Object& column) {
    const ui::ChapterRowParts chapter = ui::ChapterRow(column, "1", "Economy");
    for (const char* lesson : {"1.1  Farming", "1.2  Logging", "1.3  Masonry"}) {
        engine::Object* row = kit::InfoRow(column, icons::Info, lesson, "").row.TryGet();
        if (row != nullptr) ui::AddToChapter(chapter, *row);
    }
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
