/*
 * Builds the popup service's scene objects and stores them in the component's fields: a veil with
 * the spinner on one canvas, and on another a backdrop holding the info and confirm panels. Panel
 * makes the shape both popups share, the builder adds their buttons, and CaptionOf finds the label
 * that each caption is written to. WireButtons comes last because it reads the button fields set
 * before it.
 */
#include "ui/popups/popup_service_layout.h"

#include "art/palette.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/progress_spinner.h"

namespace ui {
namespace {

constexpr int kInitialOrder = PopUpAndProgressScreenManager::kPopupRestOrder;

// A parchment panel 900 wide whose height follows its message, with a row of buttons at its foot.
struct MessagePanel {
    // These pointers just carry the parts from Panel to the builder, which stores them in the
    // service's handles.
    engine::Object* root = nullptr;
    engine::Label* message = nullptr;
    engine::Object* buttons = nullptr;
};

MessagePanel Panel(engine::Object& backdrop, std::string name) {
    MessagePanel panel;
    engine::RectTransform& rect = engine::MakeWidget(backdrop, std::move(name));
    // The 400 is a starting height; the fitter added next sizes the panel vertically from its
    // content.
    rect.Place({0.5f, 0.5f}, {kit::theme::kPopupWidth, 400.0f});
    rect.Owner().AddComponent<engine::ContentSizeFitter>().vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    kit::SkinImage(rect.Owner(), art::Skin::PanelParchment);
    auto& column = rect.Owner().AddComponent<engine::VerticalLayoutGroup>();
    const float padding = kit::theme::kPopupPadding;
    column.padding = {padding, padding, padding + 16.0f, padding};
    column.spacing = 36.0f;
    column.childForceExpandWidth = true;
    panel.root = &rect.Owner();

    engine::RectTransform& words = engine::MakeWidget(rect.Owner(), "Message");
    engine::Label& message = kit::Text(words.Owner(), "", kit::theme::text::kRow, engine::HorizontalAlign::Center);
    auto& size = words.Owner().AddComponent<engine::LayoutElement>();
    // Keeps a one-word message from collapsing the panel, while longer text can still grow past
    // 120.
    size.minHeight = 120.0f;
    panel.message = &message;

    panel.buttons = &kit::Row(rect.Owner(), kit::theme::kGap);
    // The button row has a fixed height, so a long message stretches the panel and not its
    // buttons.
    kit::FixSize(*panel.buttons, kit::theme::kButtonHeight);
    return panel;
}

// The caption of a kit button: its label named "Text" (the other one is its shadow).
engine::Label& CaptionOf(engine::Button& button) {
    std::vector<engine::Label*> labels;
    button.Owner().GetComponentsInChildren(labels, true);
    for (engine::Label* label : labels) {
        if (label->Owner().Name() == "Text") return *label;
    }
    // Without a label named "Text" the first one found is used. The button must have at least one
    // label, since front() on an empty vector is undefined.
    return *labels.front();
}

}  // namespace

PopUpAndProgressScreenManager& BuildPopupService(engine::Object& persistentRoot) {
    auto& service = persistentRoot.AddComponent<PopUpAndProgressScreenManager>();

    // The progress screen first, so that a popup at the same order draws (and takes touches) above it.
    engine::Object& progressRoot = persistentRoot.AddChild("CircularProgressCanvas");
    // Both canvases start at order 22, and build order decides between them until
    // ToggleCircularProgressScreen or ChangePopUpScreenSortingOrder sets another value.
    engine::Canvas& progressCanvas = engine::MakeCanvas(progressRoot, kInitialOrder);
    engine::Image& veil =
        engine::MakeColorRect(progressRoot, kit::Rgba(art::Colour::Hex(0x0C173C, 0.35f)), "CircularProgressScreen");
    engine::RectOf(veil.Owner()).Stretch();  // swallows every touch while a request is out
    BuildProgressSpinner(veil.Owner());
    // The veil is hidden and not its canvas object, because the veil is what the service toggles;
    // the canvas stays active and ready.
    veil.Owner().SetActive(false);
    service.circularProgressScreen = &veil.Owner();
    service.circularProgressScreenCanvas = &progressCanvas;

    engine::Object& popupRoot = persistentRoot.AddChild("PopUpCanvas");
    engine::Canvas& popupCanvas = engine::MakeCanvas(popupRoot, kInitialOrder);
    // Parent of both panels: hiding it hides whichever is open, and showing a popup means
    // switching on both this and the panel.
    engine::Image& backdrop = engine::MakeColorRect(popupRoot, kit::Rgba(art::palette::kBackdrop), "PopUpScreen");
    engine::RectOf(backdrop.Owner()).Stretch();
    service.popUpCanvas = &popupCanvas;
    service.popUpScreen = &backdrop.Owner();

    MessagePanel info = Panel(backdrop.Owner(), "InfoPopUp");
    // Made without a handler, as WireButtons adds the real one. "OK" is what the button says until
    // ShowInfo writes the caller's caption over it.
    engine::Button& ok = kit::PrimaryButton(*info.buttons, "OK", {});
    // Renames the button's object, not its label, so CaptionOf still finds "Text" below.
    ok.Owner().SetName("InfoButton");
    service.infoPopUp = info.root;
    service.infoPopUpText = info.message;
    service.infoButton = &ok;
    service.infoButtonText = &CaptionOf(ok);

    MessagePanel confirm = Panel(backdrop.Owner(), "ConfirmPopUp");
    // Created before the positive button, which places it first in the row.
    engine::Button& negative = kit::PlainButton(*confirm.buttons, "No", {});
    negative.Owner().SetName("ConfirmNegetiveButton");
    engine::Button& positive = kit::PrimaryButton(*confirm.buttons, "Yes", {});
    positive.Owner().SetName("ConfirmPositiveButton");
    service.confirmPopUp = confirm.root;
    service.confirmPopUpText = confirm.message;
    service.confirmPositiveButton = &positive;
    service.confirmPositiveButtonText = &CaptionOf(positive);
    service.confirmNegetiveButton = &negative;
    service.confirmNegetiveButtonText = &CaptionOf(negative);

    // The panels are switched off as well as the backdrop; one left active would appear as soon as
    // the backdrop does.
    info.root->SetActive(false);
    confirm.root->SetActive(false);
    backdrop.Owner().SetActive(false);
    service.WireButtons();
    return service;
}

}  // namespace ui
