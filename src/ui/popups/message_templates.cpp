/*
 * Builds the widget trees for the toast, the reset popup, the message panel and the two waiting
 * screens. Each builder adds its component to a holder or backdrop, makes the windows beneath it,
 * then stores the parts the component needs in its fields. Windows start out of sight in one of
 * three ways: inactive, scaled to zero, or parked above the screen. Buttons reach their target
 * through a handle, which is tested at each press.
 */
#include "ui/popups/message_templates.h"

#include <string>

#include "art/icons/icon_catalogue.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/popups/pop_up_message_master.h"
#include "ui/popups/popup_manager_master.h"
#include "ui/popups/waiting_manager.h"
#include "ui/popups/waiting_manager_game_play.h"

namespace ui {
namespace {

// At rest (centred 60 above the top edge) the band and its rim lie wholly above the screen; shown, it hangs just
// below the top edge.
constexpr float kBandHeight = 72.0f;
constexpr float kBandWidth = 960.0f;
constexpr glm::vec2 kWindowSize{kit::theme::kPopupWidth, 560.0f};

// A whole-canvas object that draws nothing and takes no touches: a home for a component and its windows.
engine::Object& Holder(engine::Object& canvasRoot, std::string name) {
    engine::RectTransform& rect = engine::MakeWidget(canvasRoot, std::move(name));
    // Stretched over the canvas so that anchors of the windows inside refer to the canvas edges.
    rect.Stretch();
    return rect.Owner();
}

// A band anchored at the top edge, centred on its rest place above it; returns its rectangle and its text.
engine::RectTransform& Band(engine::Object& parent, std::string name, engine::Label*& text) {
    engine::RectTransform& band = engine::MakeWidget(parent, std::move(name));
    // Both anchors sit at the middle of the top edge, so anchoredPosition measures from there to
    // the band's centre, which the pivot sets.
    band.anchorMin = band.anchorMax = {0.5f, 1.0f};
    band.pivot = {0.5f, 0.5f};
    band.sizeDelta = {kBandWidth, kBandHeight};
    // Resting 60 above the edge with half a height of 36, the band has its lower side 24 above the
    // screen.
    band.anchoredPosition = PopUpManager::kRestTarget;
    kit::SkinImage(band.Owner(), art::Skin::PanelInk);
    // The text starts empty; the label goes out through the reference parameter because the return
    // value is the rectangle.
    text = &kit::Text(band.Owner(), "", kit::theme::text::kStatus, engine::HorizontalAlign::Center, 40.0f);
    return band;
}

// A dimmed whole-canvas backdrop that swallows the touches behind it.
engine::Object& Backdrop(engine::Object& parent, std::string name) {
    engine::Image& veil = engine::MakeColorRect(parent, kit::Rgba(art::palette::kBackdrop), std::move(name));
    engine::RectOf(veil.Owner()).Stretch();
    return veil.Owner();
}

// Carries the parts of a new window back to its builder. The pointers own nothing: the objects
// belong to the tree.
struct Window {
    engine::RectTransform* rect = nullptr;
    engine::Label* text = nullptr;
    engine::Object* buttons = nullptr;
};

// A centred parchment window with a message above a row of buttons.
Window MessageWindow(engine::Object& parent, std::string name) {
    Window window;
    window.rect = &engine::MakeWidget(parent, std::move(name));
    window.rect->Place({0.5f, 0.5f}, kWindowSize);
    engine::Object& content = kit::Panel(window.rect->Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(content, 36.0f, kit::theme::kPopupPadding);
    engine::RectTransform& words = kit::Block(column, "Message", {0.0f, 240.0f});
    window.text = &kit::Text(words.Owner(), "", kit::theme::text::kRow, engine::HorizontalAlign::Center);
    // A message longer than one line wraps inside the block instead of running on.
    window.text->style.overflow = engine::TextOverflow::Wrap;
    window.buttons = &kit::Row(column, kit::theme::kGap);
    kit::FixSize(*window.buttons, kit::theme::kButtonHeight);
    return window;
}

// Shared by both waiting components. Screen must offer QuitNow and TryAgain, and the fields
// toRotate, waitScreen, popUpText and popUpWindow.
template <class Screen>
Screen& BuildWaitingScreen(engine::Object& canvasRoot, std::string name) {
    engine::Object& holder = Holder(canvasRoot, std::move(name));
    auto& screen = holder.AddComponent<Screen>();

    engine::Object& veil = Backdrop(holder, "WaitScreen");
    engine::RectTransform& disc = kit::Block(veil, "Spinner", {180.0f, 180.0f});
    disc.Place({0.5f, 0.5f}, {180.0f, 180.0f});
    kit::SkinImage(disc.Owner(), art::Skin::PanelInk);
    engine::RectTransform& mark = kit::Block(disc.Owner(), "Hourglass", {120.0f, 120.0f});
    mark.Place({0.5f, 0.5f}, {120.0f, 120.0f});
    kit::IconImage(mark.Owner(), icons::Time, 110.0f);
    // Only the veil is switched off; the holder and the component on it stay active.
    veil.SetActive(false);

    Window window = MessageWindow(holder, "TimeOutWindow");
    // The button callbacks can outlive the component, so they capture a handle; a press after it
    // is gone does nothing.
    engine::Handle<Screen> owner(screen);
    kit::StopButton(*window.buttons, "Quit", [owner] {
        if (owner) owner->QuitNow();
    });
    kit::PrimaryButton(*window.buttons, "Try again", [owner] {
        if (owner) owner->TryAgain();
    });
    // The window is the veil's sibling, not its child, so either can be shown while the other is
    // hidden.
    window.rect->Owner().SetActive(false);

    // The hourglass alone is given as the part to rotate; its disc is left out.
    screen.toRotate = mark;
    screen.waitScreen = veil;
    screen.popUpText = window.text;
    screen.popUpWindow = window.rect->Owner();
    return screen;
}

}  // namespace

PopUpManager& BuildToastTemplate(engine::Object& canvasRoot) {
    engine::Object& holder = Holder(canvasRoot, "PopUpManager");
    auto& toast = holder.AddComponent<PopUpManager>();
    engine::Label* text = nullptr;
    // Band fills in text during this call, so the label can be stored only afterwards.
    toast.popUpWindow = Band(holder, "PopUpWindow", text);
    toast.popUpText = text;
    return toast;
}

PopupManagerMaster& BuildResetPopupTemplate(engine::Object& canvasRoot) {
    engine::Object& holder = Holder(canvasRoot, "PopupManagerMaster");
    auto& master = holder.AddComponent<PopupManagerMaster>();
    engine::Object& blocker = Backdrop(holder, "InputBlocker");
    // The blocker covers the whole canvas and would swallow touches if left active at rest.
    blocker.SetActive(false);

    Window hard = MessageWindow(holder, "PopUpWindowHR");
    engine::Handle<PopupManagerMaster> owner(master);
    kit::StopButton(*hard.buttons, "Quit", [owner] {
        if (owner) owner->QuitNow();
    });
    kit::PrimaryButton(*hard.buttons, "Try again", [owner] {
        if (owner) owner->TryAgain();
    });
    // Hidden by scale, not by SetActive: the window object stays active, and its scale must be
    // raised from zero before it can be seen.
    hard.rect->scale = glm::vec3(0.0f);

    engine::Label* softText = nullptr;
    // The second window is a band like the toast's, with no buttons, and waits above the top edge.
    engine::RectTransform& soft = Band(holder, "PopUpWindowSR", softText);

    master.inputBlocker = blocker;
    master.popUpWindowHR = hard.rect;
    master.popUpTextHR = hard.text;
    master.popUpWindowSR = soft;
    master.popUpTextSR = softText;
    return master;
}

PopUpMessageMaster& BuildMessagePanelTemplate(engine::Object& canvasRoot) {
    // Here the backdrop carries the component itself, with no separate holder, so hiding the
    // backdrop hides the component's object and the window together.
    engine::Object& backdrop = Backdrop(canvasRoot, "PopUpMessageMaster");
    auto& message = backdrop.AddComponent<PopUpMessageMaster>();
    Window window = MessageWindow(backdrop, "MessageWindow");
    // The button needs only the object to switch off, so the handle is to the backdrop and not to
    // the component.
    engine::Handle<engine::Object> self(backdrop);
    kit::PrimaryButton(*window.buttons, "OK", [self] {
        if (self) self->SetActive(false);
    });
    message.popUpMasterUIText = window.text;
    // Left inactive once built; whoever shows a message has to activate this object.
    backdrop.SetActive(false);
    return message;
}

WaitingManager& BuildWaitingManagerTemplate(engine::Object& canvasRoot) {
    return BuildWaitingScreen<WaitingManager>(canvasRoot, "WaitingManager");
}

WaitingManagerGamePlay& BuildWaitingManagerGamePlayTemplate(engine::Object& canvasRoot) {
    return BuildWaitingScreen<WaitingManagerGamePlay>(canvasRoot, "WaitingManagerGamePlay");
}

}  // namespace ui
