/*
 * Builds the hall's benefit list and the alliance's war list. The first gets a pool of rows that
 * HallOfWarManagerDeux fills later through objPool; the second makes no rows and takes in the
 * existing rally holder, with whatever rows stand under it.
 */
#include "marches/hall_of_war/hall_of_war_layout.h"

#include <string>

#include "art/icons/icon_catalogue.h"
#include "city/screens/building_benefits_script.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace marches {
namespace {

// A level of the hall and the rally it holds from that level on: "Level 3", "Rally Capacity to be 12K".
engine::Object& BenefitRow(engine::Object& parent) {
    // Figure and text start empty; InitializeHallOfWarBenefits fills them through the script,
    // which it expects on the row object itself.
    kit::InfoRowParts row = kit::InfoRow(parent, icons::MarchSize, "", "");
    row.row->SetName("BuildingBenefitsPrefab");
    auto& script = row.row->AddComponent<city::BuildingBenefitsScript>();
    script.levelText = row.figure;
    script.benefitsText = row.text;
    return *row.row;
}

}  // namespace

void BuildHallOfWarPanel(engine::Object& panel, HallOfWarManagerDeux& hall) {
    kit::Heading(panel, "Rally Capacity");
    kit::ListParts list = kit::List(panel, "The hall's levels are not known yet.", kit::theme::kRowGap, 620.0f);
    auto& pool = panel.AddComponent<ui::ObjectPool>();
    // The name must match the one HallOfWarManagerDeux asks the pool for, or its list stops at the
    // first level.
    pool.Pool.push_back({"BuildingBenefitsPrefab", BenefitRow, 0, list.rows});
    // Has to happen before InitializeHallOfWarBenefits is called, which otherwise logs an error
    // and lists nothing.
    hall.objPool = pool;
}

engine::Object& BuildAllianceWarScreen(engine::Object& canvasRoot, const engine::Handle<engine::Object>& rallies) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Alliance War");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The close button outlives this call, so it holds a handle and checks that the screen still
    // exists.
    const engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Alliance War", [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    engine::Object& column = kit::Column(*screen.body, kit::theme::kRowGap, kit::theme::kScreenMargin);
    kit::Heading(column, "Rallies to Join");
    engine::RectTransform& place = engine::MakeWidget(column, "Rallies");
    kit::FixSize(place.Owner(), 1300.0f);
    kit::ListParts list = kit::List(place.Owner(), "No rally of your alliance is open to join.", kit::theme::kRowGap);
    if (engine::Object* rows = rallies.TryGet()) {
        // The holder is moved, not copied: rally rows added under it later show up here with no
        // further wiring.
        rows->SetParent(list.rows.TryGet(), false);
        rows->SetActive(true);
        // The list is empty while the holder has no rally, not while it stands there itself.
        if (auto* watcher = list.list->GetComponent<kit::EmptyListLine>()) watcher->content = rallies;
    }
    // The screen starts hidden; the caller gets the root and decides when to show it, while the
    // frame's close action only hides it again.
    root.SetActive(false);
    return root;
}

}  // namespace marches
