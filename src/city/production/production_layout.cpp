/*
 * Lays out three panels from kit headings and rows and hands over the labels that get the real
 * figures later. The producer builder returns its handles to the caller, while the storehouse and
 * gymnos builders write them straight into the manager they are given. Rows start with placeholder
 * text, so a panel has to be filled after it is built.
 */
#include "city/production/production_layout.h"

#include "art/icons/icon_catalogue.h"
#include "city/production/gymnos_manager_deux.h"
#include "city/production/gymnos_prefab_holder.h"
#include "city/production/producer_panel.h"
#include "city/production/store_house_manager_deux.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/kit/kit.h"
#include "ui/navigation/object_pool.h"

namespace city {

ProducerTexts BuildProducerPanel(engine::Object& panel, std::string_view icon) {
    engine::Object& column = panel;  // the building screen gives each own panel as a column
    kit::Heading(column, "Production");
    ProducerTexts texts;
    texts.production = kit::InfoRow(column, icon, "Per hour", "0").figure;
    texts.productionStatusText = kit::ValueRow(column, icons::Time, "Producing...");
    // The boost sentence goes into the row's text label and no figure is passed, so the handle
    // kept below is `text`, not `figure`.
    const kit::InfoRowParts boosts = kit::InfoRow(column, icons::SpeedUp, "Active Boosts: 0 %");
    // Label and row are both switched off here, so showing the boosts means switching both on
    // again.
    boosts.text->Owner().SetActive(false);
    boosts.row->SetActive(false);
    texts.activeBoostTextData = boosts.text;
    texts.activeBoostRow = boosts.row;
    return texts;
}

void BuildStorehousePanel(engine::Object& panel, StoreHouseManagerDeux& storehouse) {
    engine::Object& column = panel;  // the building screen gives each own panel as a column
    struct Line {
        std::string_view icon;
        const char* name;
        engine::Handle<engine::Label>* capacity;
        engine::Handle<engine::Label>* protection;
    };
    // Each line points at two handle members of the storehouse. Both loops walk this one table, so
    // capacity and protection list the resources in the same order.
    const Line lines[] = {
        {icons::Food, "Food", &storehouse.foodCapacityText, &storehouse.foodProtectionText},
        {icons::Wood, "Wood", &storehouse.woodCapacityText, &storehouse.woodProtectionText},
        {icons::Stone, "Stone", &storehouse.stoneCapacityText, &storehouse.stoneProtectionText},
        {icons::Ore, "Ore", &storehouse.oreCapacityText, &storehouse.oreProtectionText},
        {icons::Silver, "Silver", &storehouse.silverCapacityText, &storehouse.silverProtectionText},
    };
    // Two passes keep the five capacity rows together under their own heading before the
    // protection rows begin.
    kit::Heading(column, "Holds");
    for (const Line& line : lines) *line.capacity = kit::InfoRow(column, line.icon, line.name, "0").figure;
    kit::Heading(column, "Safe from raiders");
    for (const Line& line : lines) *line.protection = kit::InfoRow(column, line.icon, line.name, "0").figure;
}

void BuildGymnosPanel(engine::Object& panel, GymnosManagerDeux& gymnos) {
    engine::Object& column = panel;  // the building screen gives each own panel as a column
    gymnos.heroXPRetainedText = kit::InfoRow(column, icons::Hero, "Hero XP retained", "0 %").figure;
    kit::Heading(column, "By level");
    auto& pool = panel.AddComponent<ui::ObjectPool>();
    // The pool gets a builder instead of a finished row. Each call makes a row under the parent it
    // is handed and wires that row's labels into its own holder.
    pool.Pool.push_back({"GymnosElementPrefab",
                         [](engine::Object& parent) -> engine::Object& {
                             kit::InfoRowParts row = kit::InfoRow(parent, icons::Hero, "Hero XP retained", "0");
                             auto& holder = row.row->AddComponent<GymnosPrefabHolder>();
                             // The holder takes the row's wide text for the benefit and its figure
                             // for the level, so the placeholders given above are both replaced
                             // when the holder is filled.
                             holder.benefitsText = row.text;
                             holder.levelText = row.figure;
                             row.row->SetName("GymnosElementPrefab");
                             return *row.row;
                         },
                         0, engine::Handle<engine::Object>(column)});
    gymnos.objPool = pool;
}

}  // namespace city
