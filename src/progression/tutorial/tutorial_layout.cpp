#include "progression/tutorial/tutorial_layout.h"

#include <string>

#include "art/skins/ui_palette.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "progression/tutorial/image_translation.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/tutorial_steps.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/picture.h"

namespace progression {
namespace {

constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 550.0f;
constexpr float kPortrait = 260.0f;
constexpr float kNameHeight = 64.0f;
constexpr float kNextWidth = 280.0f;
constexpr float kSkipWidth = 250.0f;
constexpr float kArrowSize = 150.0f;
constexpr float kPanelLow = 360.0f;   // the panel's foot over the bottom bar and the chat strip
constexpr float kPanelHigh = 400.0f;  // the panel's head under the top bar and the resources

glm::vec4 Rgba(const art::Colour& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

// A guide: the portrait in its frame with the name under it, at one end of the panel.
engine::Object& Guide(engine::Object& panel, const char* objectName, const char* heroKey, const char* name, bool left) {
    engine::RectTransform& guide = engine::MakeWidget(panel, objectName);
    guide.anchorMin = guide.anchorMax = guide.pivot = {left ? 0.0f : 1.0f, 1.0f};
    guide.sizeDelta = {kPortrait, kPortrait + kNameHeight};
    guide.anchoredPosition = {left ? 30.0f : -30.0f, -18.0f};
    engine::RectTransform& picture = engine::MakeWidget(guide.Owner(), "Portrait");
    picture.Place({0.5f, 1.0f}, {kPortrait, kPortrait});
    kit::HeroPicture(picture.Owner(), heroKey, kPortrait, "Guide Picture");
    engine::RectTransform& plate = engine::MakeWidget(guide.Owner(), "Name");
    plate.Place({0.5f, 0.0f}, {kPortrait + 40.0f, kNameHeight});
    kit::Text(plate.Owner(), name, kit::theme::text::kLabel, engine::HorizontalAlign::Center, 0.0f, "Guide Name")
        .color = Rgba(art::palette::kTextOwn);
    guide.Owner().SetActive(false);
    return guide.Owner();
}

}  // namespace

void BuildTutorialOverlay(engine::Object& canvasRoot, TutorialManager& tutorial,
                          const engine::Handle<engine::Camera>& camera) {
    // Under everything of the tutorial: the veil over the game, which moves to a target's canvas for its step.
    engine::Image& veil = engine::MakeColorRect(canvasRoot, Rgba(art::palette::kBackdrop.WithAlpha(0.45f)), "Overlay");
    engine::RectOf(veil.Owner()).Stretch();
    veil.raycastTarget = false;
    veil.Owner().SetActive(false);
    tutorial.imageOverlayObject = veil;

    // The dialogue: the guide at one end, the line beside, the next button at the foot. Skip sits in the same
    // place, so that it stays there when a step shows no dialogue, away from the target.
    engine::RectTransform& frame = engine::MakeWidget(canvasRoot, "Tutorial Dialogue");
    frame.Place({0.5f, 0.0f}, {kPanelWidth, kPanelHeight}, {0.0f, kPanelLow});
    engine::RectTransform& holder = engine::MakeWidget(frame.Owner(), "Dialogue Panel");
    holder.Stretch();
    engine::Object& panel = kit::Panel(holder.Owner(), kit::PanelKind::Ink);
    tutorial.tutorialGuideLeftImage = Guide(panel, "Steward", "hero_corwin", kLeftGuideName, true);
    tutorial.tutorialGuideRightImage = Guide(panel, "Marshal", "hero_brenna", kRightGuideName, false);
    engine::RectTransform& words = engine::MakeWidget(panel, "Words");
    words.Stretch(kPortrait + 60.0f, kit::theme::kButtonHeight + 20.0f, 20.0f, 20.0f);
    engine::Label& line = kit::Text(words.Owner(), "", kit::theme::text::kStatus, engine::HorizontalAlign::Left, 0.0f,
                                    "Tutorial Message");
    line.style.overflow = engine::TextOverflow::Wrap;
    line.style.vertical = engine::VerticalAlign::Middle;
    line.style.bestFit = true;
    line.style.minSize = kit::theme::text::kMinimumSize;
    line.style.markup = false;
    tutorial.tutorialMessageText = line;
    engine::RectTransform& foot = engine::MakeWidget(panel, "Next Place");
    foot.Place({1.0f, 0.0f}, {kNextWidth, kit::theme::kButtonHeight}, {-10.0f, 10.0f});
    engine::Handle<TutorialManager> owner(tutorial);
    engine::Button& next = kit::MakeButton(foot.Owner(), kit::ButtonKind::Go, "Next", [owner] {
        if (auto* live = owner.TryGet()) live->NextButton();
    });
    engine::RectOf(next.Owner()).Stretch();
    next.Owner().SetName("TutorialNext");
    tutorial.nextButton = next;
    tutorial.tutorialDilogeObject = holder.Owner();
    holder.Owner().SetActive(false);

    engine::RectTransform& corner = engine::MakeWidget(frame.Owner(), "Skip Place");
    corner.Place({0.0f, 0.0f}, {kSkipWidth, kit::theme::kButtonHeight}, {30.0f, 10.0f});
    engine::Button& skip = kit::MakeButton(corner.Owner(), kit::ButtonKind::Plain, "Skip", [owner] {
        if (auto* live = owner.TryGet()) live->SkipTutorial();
    });
    engine::RectOf(skip.Owner()).Stretch();
    skip.Owner().SetName("TutorialSkip");
    tutorial.skipButton = frame.Owner();
    frame.Owner().SetActive(false);

    // The arrow: its tip at the rectangle's foot, pointing down at the target.
    engine::RectTransform& arrow = engine::MakeWidget(canvasRoot, "Tutorial Arrow");
    arrow.anchorMin = arrow.anchorMax = {0.0f, 0.0f};
    arrow.pivot = {0.5f, 0.0f};
    arrow.sizeDelta = {kArrowSize, kArrowSize};
    kit::IconImage(arrow.Owner(), "arrow-down", kArrowSize).raycastTarget = false;
    auto& pointer = arrow.Owner().AddComponent<ImageTranslation>();
    pointer.cameraObject = camera;
    pointer.RecordInitialValues();  // it rests in the corner, hidden, between its steps
    tutorial.imageTranslationObject = pointer;
    arrow.Owner().SetActive(false);

    // Over all of it: swallows every touch while a step waits.
    engine::Image& block = engine::MakeColorRect(canvasRoot, glm::vec4(0.0f), "Block All Clicks");
    engine::RectOf(block.Owner()).Stretch();
    block.raycastTarget = false;
    tutorial.blockAllClicksImage = block;

    // The panel keeps clear of the target: over it when the target is low on the screen, else under the bars.
    // The line takes the side the guide leaves free.
    engine::Handle<engine::RectTransform> frameRect(frame);
    engine::Handle<engine::RectTransform> wordsRect(words);
    engine::Handle<engine::Canvas> canvas(canvasRoot.Require<engine::Canvas>());
    tutorial.placeDialogue = [frameRect, wordsRect, canvas, camera, owner](const engine::Object* target) {
        engine::RectTransform* place = frameRect.TryGet();
        const engine::Canvas* onto = canvas.TryGet();
        TutorialManager* live = owner.TryGet();
        if (place == nullptr || onto == nullptr || live == nullptr) return;
        bool high = false;
        if (target != nullptr) {
            glm::vec2 point{0.0f, onto->CanvasSize().y};
            if (const auto* rect = target->GetComponent<engine::RectTransform>()) {
                point = glm::vec2(rect->ToCanvas()[3]);
            } else if (const engine::Camera* eye = camera.TryGet()) {
                point = onto->PixelToCanvas(glm::vec2(eye->WorldToScreen(target->WorldPosition())));
            }
            high = point.y < onto->CanvasSize().y * 0.5f;
        }
        if (high) {
            place->anchorMin = place->anchorMax = place->pivot = {0.5f, 1.0f};
            place->anchoredPosition = {0.0f, -kPanelHigh};
        } else {
            place->anchorMin = place->anchorMax = place->pivot = {0.5f, 0.0f};
            place->anchoredPosition = {0.0f, kPanelLow};
        }
        if (engine::RectTransform* text = wordsRect.TryGet()) {
            const engine::Object* left = live->tutorialGuideLeftImage.TryGet();
            const engine::Object* right = live->tutorialGuideRightImage.TryGet();
            const float guideRoom = kPortrait + 60.0f;
            const float leftInset = left != nullptr && left->ActiveSelf() ? guideRoom : 30.0f;
            const float rightInset = right != nullptr && right->ActiveSelf() ? guideRoom : 30.0f;
            text->Stretch(leftInset, kit::theme::kButtonHeight + 20.0f, rightInset, 24.0f);
        }
    };
}

}  // namespace progression
