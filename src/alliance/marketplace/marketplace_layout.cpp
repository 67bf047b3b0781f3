/*
 * Builds the resource screen and the panel button that leads into the marketplace, and hands the
 * finished widgets to the manager. Slider moves go to the script of their own row, while Send and
 * the panel's button call the manager through a handle that is tested on the press.
 */
#include "alliance/marketplace/marketplace_layout.h"

#include <memory>
#include <string>

#include "alliance/marketplace/marketplace_manager_deux.h"
#include "alliance/marketplace/resource_donation_script.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace alliance {
namespace {

using Market = engine::Handle<MarketplaceManagerDeux>;

// One resource: its name over the slider, and the amount chosen of the capacity at the right.
ResourceDonationScript& ResourceRow(engine::Object& column, std::string_view name) {
    // The slider wants its callback before the script exists, because the script is added to a
    // block the slider itself creates. The shared handle bridges this: it starts empty, so an
    // early change does nothing, and it is filled once the script is there.
    auto row = std::make_shared<engine::Handle<ResourceDonationScript>>();
    engine::Slider& slider = kit::MakeSlider(column, name, 0.0f, 1.0f, 0.0f, [row](float) {
        if (ResourceDonationScript* shown = row->TryGet()) shown->OnSliderValChanged();
    });
    // The slider stands in its control area, under the block that holds its caption.
    engine::Object& block = *slider.Owner().Parent()->Parent();
    auto& script = block.AddComponent<ResourceDonationScript>();
    *row = engine::Handle<ResourceDonationScript>(script);
    script.sliderUI = slider;
    // A block without a caption still gives a working row, only without the amount text.
    if (engine::Object* caption = block.Find("Caption"))
        script.resourceCountText =
            kit::Text(*caption, "0/0", kit::theme::text::kLabel, engine::HorizontalAlign::Right, 8.0f, "Amount");
    return script;
}

}  // namespace

engine::Object& BuildResourceScreen(engine::Object& canvasRoot, MarketplaceManagerDeux& market,
                                    std::function<void()> onBack) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Send Resources");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    const engine::Handle<engine::Object> self(root);
    // The screen holds a handle to itself and hides first, then runs the caller's step. That step
    // may be empty, and calling an empty std::function throws, hence the test.
    kit::ScreenFrame screen = kit::FullScreen(root, "Send Resources", [self, onBack = std::move(onBack)] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
        if (onBack) onBack();
    });
    engine::Object& column = kit::Column(*screen.body, 12.0f, kit::theme::kScreenMargin);
    market.troopTimeText = kit::InfoRow(column, icons::Time, "Travel time").figure;
    const std::string_view resources[] = {"Food", "Wood", "Stone", "Ore", "Silver"};
    // Index i ties a name to its script, so the order of names must match the order in which the
    // manager uses its list. The list may not be longer than the five names.
    for (std::size_t i = 0; i < market.resourceDonationScriptList.size(); ++i)
        market.resourceDonationScriptList[i] = ResourceRow(column, resources[i]);
    engine::Object& footer = kit::Footer(screen);
    const Market owner(market);
    market.sendButton = kit::FooterButton(footer, kit::ButtonKind::Go, "Send", [owner] {
        if (MarketplaceManagerDeux* shown = owner.TryGet()) shown->SendResources();
    });
    market.resourceScreen = root;
    // Hidden only after everything is built and stored, so the caller receives a complete screen
    // that still has to be opened.
    root.SetActive(false);
    return root;
}

void BuildMarketplacePanel(engine::Object& panel, MarketplaceManagerDeux& market) {
    const Market owner(market);
    kit::PrimaryButton(panel, "Send Resources", [owner] {
        if (MarketplaceManagerDeux* shown = owner.TryGet()) shown->OpenMarketPlace();
    });
}

}  // namespace alliance
