/*
 * Builds the gift's two popups, adds an animation and a countdown template to the gift button, and
 * wires it all to the GiftSystemManager. The manager receives the objects it drives through its
 * public fields, and the popups' buttons call back into it. Both popups are built hidden.
 * Templates are handed over as functions, so no timer or reward row is made here.
 */
#include "progression/gift/gift_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "core/timers/timer_script.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "progression/gift/gift_reward_item_populator.h"
#include "progression/gift/gift_reward_state_controller.h"
#include "progression/gift/gift_system_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace progression {
namespace {

// The countdown on the gift button: a dark plate over its foot, clear of the opener below.
engine::Object& GiftTimerTemplate(engine::Object& button) {
    engine::Image& plate = engine::MakeColorRect(button, glm::vec4(0.06f, 0.09f, 0.16f, 0.85f), "GiftTimer");
    engine::RectTransform& rect = engine::RectOf(plate.Owner());
    // Anchored along the button's whole bottom edge, with the pivot there too, so the plate grows
    // upwards from the foot.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {20.0f, 40.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // The plate lies over the button, so it must not take the presses meant for it.
    plate.raycastTarget = false;
    auto& script = plate.Owner().AddComponent<core::TimerScript>();
    // Starts empty; the TimerScript gets the label so that it can write the time there.
    script.timerValueText = &kit::Text(plate.Owner(), "", kit::theme::text::kBadge, engine::HorizontalAlign::Center);
    return plate.Owner();
}

// A row of the reward popup.
engine::Object& RewardRowTemplate(engine::Object& parent) {
    // Text and figure start blank, and the populator is given the widgets to fill for each reward.
    kit::InfoRowParts parts = kit::InfoRow(parent, icons::Items, "", "");
    auto& row = parts.row->AddComponent<GiftRewardItemPopulator>();
    row.itemNameText = parts.text;
    row.itemQuantityText = parts.figure;
    // Found by the name "Icon", so renaming that child in the kit's row would break the lookup.
    row.itemIcon = parts.row->FindComponentNamed<engine::Image>("Icon");
    return *parts.row;
}

// The bounce of a gift ready to claim, and the still gift.
void AnimateGiftButton(engine::Object& button, GiftSystemManager& gift) {
    auto ready = std::make_shared<engine::AnimationClip>();
    ready->name = "GiftReady";
    ready->length = 0.9f;
    // The scale swells to 1.14, dips to 0.96 and settles at 1. It starts and ends at the same
    // value, so a repeat shows no jump.
    ready->curves.push_back(
        {"Face",
         engine::AnimatedProperty::Scale,
         {{0.0f, glm::vec3(1.0f)}, {0.3f, glm::vec3(1.14f)}, {0.6f, glm::vec3(0.96f)}, {0.9f, glm::vec3(1.0f)}}});
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "GiftIdle";
    idle->length = 0.1f;
    // One pass is enough: the single key puts the scale back to 1, even if the bounce was cut off
    // midway.
    idle->loop = false;
    // Both clips animate the child named "Face", not the button itself.
    idle->curves.push_back({"Face", engine::AnimatedProperty::Scale, {{0.0f, glm::vec3(1.0f)}}});
    auto& animator = button.AddComponent<engine::Animator>();
    animator.AddClip(ready);
    animator.AddClip(idle);
    auto& controller = button.AddComponent<GiftRewardStateController>();
    controller.animator = animator;
    // The manager gets the controller, not the animator.
    gift.giftIconAnimatorController = controller;
}

}  // namespace

// Expects a gift button that already exists, and returns the claim popup, hidden; the caller
// decides when to show it.
engine::Object& BuildGiftScreens(engine::Object& canvasRoot, engine::Object& giftButton, GiftSystemManager& gift) {
    AnimateGiftButton(giftButton, gift);
    gift.giftTimerParent = engine::Handle<engine::Object>(giftButton);
    gift.giftTimerTemplate = GiftTimerTemplate;
    // The button callbacks hold handles rather than references, so a press after the manager or
    // the panel is gone does nothing to it.
    engine::Handle<GiftSystemManager> manager(gift);

    kit::PopupFrame panel = kit::Popup(canvasRoot, "Personal Gift");
    panel.root->SetName("GiftPanel");
    engine::Handle<engine::Object> panelRoot(panel.root);
    engine::Object& column = *panel.body;
    kit::IconTile(column, icons::Gift, kit::TileColour::Purple, kit::theme::kIconTile);
    kit::Text(kit::Block(column, "Line", {0.0f, 110.0f}).Owner(),
              "A gift waits for you when its timer runs out. Come back to claim it.", kit::theme::text::kBody,
              engine::HorizontalAlign::Center);
    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Close", [panelRoot] {
        if (auto* shown = panelRoot.TryGet()) shown->SetActive(false);
    });
    engine::Button& claim = kit::PrimaryButton(buttons, "Claim", [manager, panelRoot] {
        // The panel is hidden before the claim starts. The two checks are separate, so a missing
        // panel doesn't stop the claim.
        if (auto* shown = panelRoot.TryGet()) shown->SetActive(false);
        if (auto* owner = manager.TryGet()) owner->CollectGift();
    });
    // Starts disabled, so no claim can be pressed until something enables the button; the manager
    // gets it on the next line for that.
    claim.SetInteractable(false);
    gift.claimRewardButton = claim;
    panel.root->SetActive(false);

    kit::PopupFrame rewards = kit::Popup(canvasRoot, "Gift Received");
    rewards.root->SetName("GiftRewards");
    // The manager holds this popup, since the function returns only the other one.
    gift.viewGiftRewardsScreen = rewards.root;
    kit::ListParts list = kit::List(*rewards.body, "Nothing this time.", 14.0f, 420.0f);
    // The rows' parent and the row template go to the manager as a pair: one says where a reward
    // row belongs, the other how it is made.
    gift.giftRewardPrefabSpawnner = list.rows;
    gift.claimedGiftRewardsScrollView = list.list->GetComponent<engine::ScrollView>();
    gift.giftRewardPrefab = RewardRowTemplate;
    kit::PrimaryButton(*rewards.body, "OK", [manager] {
        // Unlike Close above, this doesn't hide the popup itself but leaves the press to the
        // manager.
        if (auto* owner = manager.TryGet()) owner->PopUpOKButton();
    });
    rewards.root->SetActive(false);
    return *panel.root;
}

}  // namespace progression
