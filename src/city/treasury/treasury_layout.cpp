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
    engine::Object& column = kit::Column(panel);
    kit::Heading(column, "Deposit");
    treasury.interestRateText = kit::InfoRow(column, icons::Time, "Interest a year", "0%").figure;
    treasury.goldCapText = kit::InfoRow(column, icons::Gold, "Largest deposit", "0").figure;

    engine::InputField& amount = kit::NumberField(column, "Gold to deposit");
    amount.onEndEdit.Add(treasury, [&treasury](const std::string&) { treasury.OnValueAmountEditEnd(); });
    treasury.amountField = amount;

    engine::RectTransform& days = engine::MakeWidget(column, "Days", {0.0f, kit::theme::kTab.y + 10.0f});
    treasury.durationTabs = kit::Tabs(days.Owner(), {"3 Days", "7 Days", "30 Days"},
                                      engine::Bind(treasury, &TreasuryManagerDeux::OnValueTimeEditEnd));
    treasury.goldAmountGettableText = kit::InfoRow(column, icons::Gold, "Paid back", "").figure;

    // The running deposit's countdown row joins the column's foot.
    treasury.treasuryPool->parent = column;
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) {
        treasury.treasuryPool->rows["BuildingScreenTimerPrefab"] = time->buildingScreenTimer;
    }

    treasury.collectGoldText = kit::ValueRow(column, icons::Gold, TreasuryManagerDeux::kNoGold);
    engine::Object& buttons = kit::Row(column);
    engine::Button& invest =
        kit::PrimaryButton(buttons, "Invest", engine::Bind(treasury, &TreasuryManagerDeux::InvestGoldButton));
    invest.SetInteractable(false);  // nothing typed yet
    treasury.investButton = invest;
    kit::PlainButton(buttons, "Collect", engine::Bind(treasury, &TreasuryManagerDeux::CollectGold));
}

}  // namespace city
