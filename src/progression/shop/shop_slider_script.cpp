/*
 * Lets the player choose a quantity for one shop row and passes it on to that row. SetUpSlideVal
 * must come first: it stores the row, shows the buttons that suit an owned item or an offer, and
 * derives the quantity from the bar. Dragging and the plus and minus steps then keep valToUse, the
 * bar and the label in agreement. PurchaseItem and UseItem read valToUse, call the row if it still
 * exists, and close the panel.
 */
#include "progression/shop/shop_slider_script.h"

#include <cmath>

#include "art/icons/icons.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/navigation/ui_node.h"

namespace progression {
namespace {

// A panel with a UINode is opened through it; one without is simply activated.
void Open(const engine::Handle<engine::Object>& node) {
    engine::Object* target = node.TryGet();
    if (target == nullptr) return;
    if (auto* switcher = target->GetComponent<ui::UINode>()) {
        switcher->GoNextNode();
    } else {
        target->SetActive(true);
    }
}

}  // namespace

ShopSliderScript* ShopSliderScript::Instance() {
    auto* shop = ShopManagerDeux::instance.TryGet();
    return shop != nullptr ? shop->shopSliderScript.TryGet() : nullptr;
}

void ShopSliderScript::SetUpSlideVal(ShopItemScript& row) {
    currentSelectedPackData = engine::Handle<ShopItemScript>(row);
    Open(shopSliderNode);
    const bool owned = !row.isItemToBePurchased;
    if (auto* text = shopItemText.TryGet()) text->SetText(owned ? row.itemDataUnit.name : row.shopPackDataUnit.name);
    if (auto* icon = shopItemImageIcon.TryGet()) {
        if (auto* source = row.itemIconImage.TryGet()) icon->sprite = source->sprite;
    }
    maxElementsToUse = 10;
    if (auto* max = selectMaxButton.TryGet()) max->Owner().SetActive(owned);
    if (auto* use = useItemButton.TryGet()) use->Owner().SetActive(owned);
    if (auto* buy = buyItemButton.TryGet()) buy->Owner().SetActive(!owned);
    const float v = slider ? slider->Value() : 0.0f;
    // The 9 and the 10 below belong to the maximum of 10 set above and must change with it. A bar
    // at 0.55 gives floor(4.95) + 1 = 5 and is then snapped to 0.5, which gives 5 again at the
    // next opening.
    valToUse = static_cast<std::int32_t>(std::floor(v * 9.0f)) + 1;
    if (auto* bar = slider.TryGet()) bar->SetValueWithoutNotify(static_cast<float>(valToUse) / 10.0f);
    ShowValue();
}

void ShopSliderScript::ShowValue() {
    if (auto* text = shopSliderText.TryGet()) text->SetText("X " + std::to_string(valToUse));
}

void ShopSliderScript::OnSlideValChanged() {
    const float v = slider ? slider->Value() : 0.0f;
    // Maps 0 to 1 and 1.0 to the maximum; with 10 units, the last one is reached only at the very
    // end of the bar.
    valToUse = static_cast<std::int32_t>(std::floor(v * static_cast<float>(maxElementsToUse - 1))) + 1;
    ShowValue();
}

void ShopSliderScript::Plus() {
    if (valToUse >= maxElementsToUse) return;
    ++valToUse;
    if (auto* bar = slider.TryGet())
        bar->SetValueWithoutNotify(static_cast<float>(valToUse) / static_cast<float>(maxElementsToUse));
    ShowValue();
}

void ShopSliderScript::Minus() {
    if (valToUse < 2) return;
    --valToUse;
    if (auto* bar = slider.TryGet())
        bar->SetValueWithoutNotify(static_cast<float>(valToUse) / static_cast<float>(maxElementsToUse));
    ShowValue();
}

void ShopSliderScript::Max() {
    // Uses the notifying setter, unlike the steps above, because valToUse and the label are not
    // updated here.
    if (auto* bar = slider.TryGet()) bar->SetValue(1.0f);
}

void ShopSliderScript::PurchaseItem() {
    if (auto* row = currentSelectedPackData.TryGet()) {
        // The row takes its quantity from noOfItems, so this has to precede the purchase call.
        row->noOfItems = valToUse;
        row->PurchaseProduct();
    }
    Close();
}

void ShopSliderScript::UseItem() {
    // Copied first, because the row's call may set the slider up again and change valToUse.
    const std::int32_t quantity = valToUse;
    if (auto* row = currentSelectedPackData.TryGet()) row->UseItem(quantity);
    // A city timer's target may have opened the slider again inside that call and set `onItemUsed`.
    if (onItemUsed) {
        auto used = std::move(onItemUsed);
        // Cleared before the call, so the callback runs once and may install a successor.
        onItemUsed = nullptr;
        used(quantity);
    }
    Close();
}

void ShopSliderScript::Close() {
    if (auto* node = shopSliderNode.TryGet()) node->SetActive(false);
}

}  // namespace progression
