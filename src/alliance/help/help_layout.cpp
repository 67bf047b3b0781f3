#include "alliance/help/help_layout.h"

#include <array>
#include <memory>

#include "alliance/help/alliance_help.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"

namespace alliance {
namespace {

// One tab's page: a list whose rows are one of the timer engine's holders, taken over from its hidden place.
engine::Object& TimerList(engine::Object& page, const char* name, const engine::Handle<engine::Object>& holder,
                          std::string_view empty) {
    engine::RectTransform& area = engine::MakeWidget(page, name);
    area.Stretch(kit::theme::kScreenMargin / 2.0f, 20.0f, kit::theme::kScreenMargin / 2.0f, 20.0f);
    kit::ListParts parts = kit::List(area.Owner(), empty, 14.0f);
    if (engine::Object* rows = holder.TryGet()) {
        rows->SetParent(parts.rows.TryGet(), false);
        engine::RectOf(*rows).Stretch();
        // The list is empty while the holder has no bar, not while the holder itself is there.
        if (auto* line = area.Owner().GetComponentInChildren<kit::EmptyListLine>(true)) line->content = *rows;
    }
    return area.Owner();
}

}  // namespace

void BuildHelpScreen(AllianceHelp& help, AllianceManagerDeux& hub, core::TimeManager& timers,
                     const engine::Handle<engine::Object>& place) {
    engine::Object* root = place.TryGet();
    if (root == nullptr) return;
    engine::Handle<AllianceManagerDeux> owner(hub);
    engine::Handle<AllianceHelp> self(help);
    kit::ScreenFrame screen = kit::FullScreen(*root, "Alliance Help", [owner] {
        if (AllianceManagerDeux* shown = owner.TryGet()) shown->CloseHelpScreen();
    });
    engine::Object& footer = kit::Footer(screen);
    engine::Button& all = kit::FooterButton(footer, kit::ButtonKind::Go, "Help All", [self] {
        if (AllianceHelp* live = self.TryGet()) live->GiveHelpToAll();
    });
    hub.allianceHelpButtonGO = all.Owner();
    all.Owner().SetActive(false);

    // The pages are made under the tabs, so the tabs' choice finds them through a shared list.
    auto pages = std::make_shared<std::array<engine::Handle<engine::Object>, 2>>();
    kit::TabBar& bar = kit::ScreenTabs(screen, {"Help", "Gifts"}, [pages, self](int tab) {
        const auto& [requests, gifts] = *pages;
        if (engine::Object* shown = requests.TryGet()) shown->SetActive(tab == 0);
        if (engine::Object* shown = gifts.TryGet()) shown->SetActive(tab == 1);
        // The footer stays, so the screen keeps its frame; help-all belongs to the help requests only.
        if (AllianceHelp* live = self.TryGet()) live->RefreshAllianceHelp();
    });
    engine::Object& page = *screen.body;
    (*pages)[0] =
        TimerList(page, "HelpRequests", timers.allianceTimerHelpParentTimerHolder, "No one has asked for help yet");
    (*pages)[1] = TimerList(page, "Gifts", timers.allianceGiftParentTimerHolder, "No gifts to claim");
    (*pages)[1]->SetActive(false);
    hub.screens.helpTabs = engine::Handle<kit::TabBar>(bar);
}

}  // namespace alliance
