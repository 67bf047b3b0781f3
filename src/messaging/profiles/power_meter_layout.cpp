/*
 * Lays out the power screen and binds its labels to the PowerMeterManager, which writes into them
 * later. The texts set here are placeholders until PopulatePowerFields replaces them, and no power
 * figure is read while building. The root ends up inactive and is returned, so the caller can show
 * it after filling it.
 */
#include "messaging/profiles/power_meter_layout.h"

#include "art/icons/icon_catalogue.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/profiles/power_meter_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace messaging {

engine::Object& BuildPowerMeterScreen(engine::Object& canvasRoot, PowerMeterManager& meter,
                                      std::function<void()> openRanking) {
    namespace theme = kit::theme;
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "PowerMeter");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The close callback can run long after this function has returned, so it holds a handle and
    // looks the root up on each press.
    const engine::Handle<engine::Object> rootHandle(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Power", [rootHandle] {
        if (engine::Object* live = rootHandle.TryGet()) live->SetActive(false);
    });
    engine::Object& footer = kit::Footer(screen);
    kit::FooterButton(footer, kit::ButtonKind::Plain, "Ranking", std::move(openRanking)).Owner().SetName("Ranking");
    engine::Object& column = kit::Column(*screen.body, 14.0f, theme::kScreenMargin);
    engine::Label& name = kit::Text(column, "", theme::text::kName, engine::HorizontalAlign::Center, 0.0f, "Name");
    name.style.markup = false;
    name.style.overflow = engine::TextOverflow::Truncate;
    kit::FixSize(name.Owner(), 80.0f);
    meter.userNameText = name;
    kit::Heading(column, "Your power");
    // PopulatePowerFields writes these same prefixes again in front of the figures, so a changed
    // wording has to be changed there too.
    meter.troopPowerElement = kit::ValueRow(column, icons::MarchSize, "Troop Power: 0");
    meter.buildingPowerElement = kit::ValueRow(column, icons::City, "Building Power: 0");
    meter.questPowerElement = kit::ValueRow(column, icons::Quests, "Quest Power: 0");
    meter.researchPowerElement = kit::ValueRow(column, icons::Info, "Research Power: 0");
    meter.gearPowerElement = kit::ValueRow(column, icons::Hero, "Gear Power: 0");
    root.SetActive(false);
    return root;
}

}  // namespace messaging
