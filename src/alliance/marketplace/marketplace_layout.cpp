#include "alliance/marketplace/marketplace_layout.h"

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

// One resource: its name and icon with the amount chosen, and the slider under them.
ResourceDonationScript& ResourceRow(engine::Object& column, std::string_view icon, std::string_view name) {
    kit::InfoRowParts head = kit::InfoRow(column, icon, name, "0/0");
    auto& script = head.row->AddComponent<ResourceDonationScript>();
    script.resourceCountText = head.figure;
    const engine::Handle<ResourceDonationScript> handle(script);
    engine::Slider& slider = kit::MakeSlider(column, "", 0.0f, 1.0f, 0.0f, [handle](float) {
        if (ResourceDonationScript* shown = handle.TryGet()) shown->OnSliderValChanged();
    });
    script.sliderUI = slider;
    return script;
}

}  // namespace

engine::Object& BuildResourceScreen(engine::Object& canvasRoot, MarketplaceManagerDeux& market,
                                    std::function<void()> onBack) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Send Resources");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    const engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Send Resources", [self, onBack = std::move(onBack)] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
        if (onBack) onBack();
    });
    engine::Object& column = kit::Column(*screen.body, 12.0f, kit::theme::kScreenMargin);
    market.troopTimeText = kit::InfoRow(column, icons::Time, "Travel time").figure;
    const std::pair<std::string_view, std::string_view> resources[] = {
        {icons::Food, "Food"}, {icons::Wood, "Wood"}, {icons::Stone, "Stone"}, {icons::Ore, "Ore"},
        {icons::Silver, "Silver"}};
    for (std::size_t i = 0; i < market.resourceDonationScriptList.size(); ++i)
        market.resourceDonationScriptList[i] = ResourceRow(column, resources[i].first, resources[i].second);
    engine::Object& footer = kit::Footer(screen);
    const Market owner(market);
    market.sendButton = kit::FooterButton(footer, kit::ButtonKind::Go, "Send", [owner] {
        if (MarketplaceManagerDeux* shown = owner.TryGet()) shown->SendResources();
    });
    market.resourceScreen = root;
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
