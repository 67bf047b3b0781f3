/*
 * Builds the treasury's column from top to bottom and stores handles to the parts that the
 * treasury later reads or rewrites. User input goes straight to the treasury's methods, and the
 * countdown row is made later, through the pool that is set up here.
 */
#include "city/treasury/treasury_layout.h"

#include "art/icons/icon_catalogue.h"
#include "city/treasury/treasury_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"

namespace city {

void BuildTreasuryPanel(engine::Object& panel, TreasuryManagerDeux& treasury) {
    engine::Object& column = panel;  // the building screen gives each own panel as a column
    engine::Object& figures = kit::Row(column, 14.0f);
    treasury.interestRateText = kit::InfoRow(figures, icons::Time, "A year", "0%").figure;
    treasury.goldCapText = kit::InfoRow(figures, icons::Gold, "Up to", "0").figure;

    engine::InputField& amount = kit::NumberField(column, "Gold to deposit");
    // The text passed in is ignored, because the handler reads the amount through `amountField`
    // and may rewrite it there.
    amount.onEndEdit.Add(treasury, [&treasury](const std::string&) { treasury.OnValueAmountEditEnd(); });
    treasury.amountField = amount;

    engine::RectTransform& days =
        engine::MakeWidget(column, "Days", {0.0f, kit::theme::kTab.y + kit::theme::kActiveTabRise});
    // The tab order is a contract with OnValueTimeEditEnd, which turns index 0, 1 or 2 into 3, 7
    // or 30 days; change both together.
    treasury.durationTabs = kit::Tabs(days.Owner(), {"3 Days", "7 Days", "30 Days"},
                                      engine::Bind(treasury, &TreasuryManagerDeux::OnValueTimeEditEnd));
    treasury.goldAmountGettableText = kit::InfoRow(column, icons::Gold, "Paid back", "").figure;

    // The running deposit's countdown row stands here.
    engine::Object& timer = kit::Column(column, 0.0f);
    timer.SetName("Deposit Timer");
    treasury.treasuryPool->parent = timer;
    // The timer engine's own row for a building screen, taken when the deposit starts (the engine may wake
    // after this panel is made).
    treasury.treasuryPool->rows["BuildingScreenTimerPrefab"] = [](engine::Object& parent) -> engine::Object& {
        // With no time manager, or no row maker set on it, a plain widget is returned, since the
        // pool's function must give back an object.
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time != nullptr && time->buildingScreenTimer) return time->buildingScreenTimer(parent);
        return engine::MakeWidget(parent, "BuildingScreenTimerPrefab").Owner();
    };

    // Starting with kNoGold puts the treasury in its idle state, because GoldWaits compares this
    // very text.
    treasury.collectGoldText =
        kit::InfoRow(column, icons::Gold, "In the treasury", TreasuryManagerDeux::kNoGold).figure;
    engine::Object& buttons = kit::Row(column);
    engine::Button& invest =
        kit::PrimaryButton(buttons, "Invest", engine::Bind(treasury, &TreasuryManagerDeux::InvestGoldButton));
    invest.SetInteractable(false);  // nothing typed yet
    treasury.investButton = invest;
    // No handle is kept for this button: CollectGold itself answers a press made while there is
    // nothing to collect.
    kit::PlainButton(buttons, "Collect", engine::Bind(treasury, &TreasuryManagerDeux::CollectGold));
}

}  // namespace city
