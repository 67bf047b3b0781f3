#pragma once
// The screen kit: what a screen is built from, so that it reads like its layout and can't look out of place.
//
//   auto screen = kit::FullScreen(canvasRoot, "Treasury", Bind(nav, &Navigation::Back));
//   auto& column = kit::Column(*screen.body, 14.0f, kit::theme::kScreenMargin);
//   kit::Heading(column, "Deposit");
//   treasury.amountField = &kit::NumberField(column, "Amount");
//   treasury.collectGoldText = &kit::ValueRow(column, icons::Gold, "No gold to collect");
//   treasury.investButton = &kit::PrimaryButton(column, "Invest", Bind(treasury, &Treasury::InvestGoldButton));

#include "art/icons/icon_catalogue.h"
#include "ui/kit/buttons.h"
#include "ui/kit/fields.h"
#include "ui/kit/indicators.h"
#include "ui/kit/layout.h"
#include "ui/kit/list.h"
#include "ui/kit/rows.h"
#include "ui/kit/screens.h"
#include "ui/kit/tabs.h"
#include "ui/kit/theme.h"
