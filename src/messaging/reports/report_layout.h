#pragma once
// The reports' screens: the report menu, the three lists with their selection bars, their rows and the popups.

namespace engine {
class Object;
}
namespace ui {
class UIManager;
}

namespace messaging {

class ReportManager;

// Fills the report menu's and the two report lists' places among the menu screens, and puts the gathering list
// and the popups on `canvasRoot`.
void BuildReportScreens(engine::Object& canvasRoot, ui::UIManager& menus, ReportManager& reports);
// The button that opens the report menu, with the badge that sums the three totals; put into `column`.
void BuildReportsButton(engine::Object& column, ui::UIManager& menus, ReportManager& reports);
// Shows or hides the gathering list, which has no place among the menu screens.
void ShowGatheringReports(ReportManager& reports, bool shown);

}  // namespace messaging
