// The training screen: a window onto the barracks' model stage (drag to turn the model, arrows to step through
// the type's kinds), the kind's eleven info texts, the six costs and the time, the quantity chooser, the running
// training's countdown, and Train and Instant.

#include "army/training/training_layout.h"

#include <array>

#include "army/troops/troop_manager.h"
#include "art/icons/icon_catalogue.h"
#include "core/timers/time_manager.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace army {
namespace {

constexpr float kInfoRow = 52.0f;

// A text of an info line: at a fixed width, or sharing what the line has left.
engine::Label& Cell(engine::Object& row, std::string name, const kit::theme::TextStyle& style, float width = -1.0f) {
    engine::RectTransform& block = engine::MakeWidget(row, std::move(name));
    if (width > 0.0f) {
        kit::FixSize(block.Owner(), kInfoRow, width);
    } else {
        kit::ShareWidth(block.Owner());
    }
    return kit::Text(block.Owner(), "", style, engine::HorizontalAlign::Left);
}

engine::Object& InfoLine(engine::Object& column, std::string name) {
    engine::Object& row = kit::Row(column, 16.0f);
    row.SetName(std::move(name));
    kit::FixSize(row, kInfoRow);
    return row;
}

// A caption over its figure, one of a line of cells.
engine::Label& Stat(engine::Object& row, const char* caption) {
    engine::RectTransform& cell = engine::MakeWidget(row, caption);
    kit::ShareWidth(cell.Owner());
    engine::Object& stack = kit::Column(cell.Owner(), 0.0f);
    engine::RectTransform& top = kit::Block(stack, "Caption", {0.0f, 40.0f});
    kit::Text(top.Owner(), caption, kit::theme::text::kTab, engine::HorizontalAlign::Center);
    engine::RectTransform& value = kit::Block(stack, "Value", {0.0f, 50.0f});
    return kit::Text(value.Owner(), "", kit::theme::text::kWellFigure, engine::HorizontalAlign::Center);
}

// The kind's info texts on ink, in the order the barracks' fader fills them: tier, name, strong and weak points,
// health, attack, defence, count, load, speed, upkeep.
void BuildInfo(engine::Object& column, TroopManager& troops) {
    constexpr float kStats = 92.0f;
    engine::Object& panel = kit::Panel(column, kit::PanelKind::Ink, kInfoRow + 3.0f * kStats + 3.0f * 4.0f + 44.0f);
    engine::Object& lines = kit::Column(panel, 4.0f);
    std::array<engine::Handle<engine::Label>, kTrainingInfoTexts> texts;
    engine::Object& heading = InfoLine(lines, "Kind");
    texts[0] = Cell(heading, "Tier", kit::theme::text::kStatus, 150.0f);
    texts[1] = Cell(heading, "Name", kit::theme::text::kWellFigure);
    const auto line = [&](const char* name) -> engine::Object& {
        engine::Object& row = kit::Row(lines, 8.0f);
        row.SetName(name);
        kit::FixSize(row, kStats);
        return row;
    };
    engine::Object& matchups = line("Matchups");
    texts[2] = Stat(matchups, "Strong against");
    texts[3] = Stat(matchups, "Weak against");
    engine::Object& combat = line("Combat");
    texts[4] = Stat(combat, "Health");
    texts[5] = Stat(combat, "Attack");
    texts[6] = Stat(combat, "Defence");
    engine::Object& march = line("March");
    texts[7] = Stat(march, "Owned");
    texts[8] = Stat(march, "Load");
    texts[9] = Stat(march, "Speed");
    texts[10] = Stat(march, "Upkeep");
    troops.infoTexts.assign(texts.begin(), texts.end());
}

// The clear window at the screen's head: the hall's model stage shows through it. Its touch area turns the model;
// the arrows step through the kinds of the type.
void BuildModelView(engine::Object& body, TroopManager& troops) {
    engine::RectTransform& view = engine::MakeWidget(body, "Model View");
    view.anchorMin = {0.0f, 1.0f};
    view.anchorMax = {1.0f, 1.0f};
    view.pivot = {0.5f, 1.0f};
    view.sizeDelta = {0.0f, kTrainingModelView};
    engine::Image& touch = engine::MakeColorRect(view.Owner(), glm::vec4(0.0f), "Model Touch");
    engine::RectOf(touch.Owner()).Stretch();
    troops.modelTouchArea = touch.Owner();

    const auto arrow = [&](float side, std::string_view icon, std::string name, void (*step)()) {
        engine::Button& button = kit::RoundButton(view.Owner(), kit::ButtonKind::Plain, icon, step);
        button.Owner().SetName(std::move(name));
        engine::RectOf(button.Owner())
            .Place(
                {side, 0.5f}, glm::vec2(kit::theme::kTouchMinimum),
                {(side < 0.5f ? 1.0f : -1.0f) * (kit::theme::kScreenMargin + kit::theme::kTouchMinimum / 2.0f), 0.0f});
    };
    arrow(0.0f, icons::Back, "Previous Model", [] {
        if (TroopManager::barracks().PreviousCharacterInHanger) TroopManager::barracks().PreviousCharacterInHanger();
    });
    arrow(1.0f, icons::Forward, "Next Model", [] {
        if (TroopManager::barracks().NextCharacterInHanger) TroopManager::barracks().NextCharacterInHanger();
    });

    engine::RectTransform& tier = kit::Block(view.Owner(), "Tier Badge", {96.0f, 96.0f});
    tier.Place({1.0f, 1.0f}, {96.0f, 96.0f}, {-kit::theme::kScreenMargin - 48.0f, -64.0f});
    troops.troopTierImage = kit::IconImage(tier.Owner(), "troop-tier-1", 88.0f);

    // The window's sill: the brass line the page hangs from.
    engine::RectTransform& sill = engine::MakeWidget(view.Owner(), "Sill");
    sill.anchorMin = {0.0f, 0.0f};
    sill.anchorMax = {1.0f, 0.0f};
    sill.sizeDelta = {0.0f, kit::theme::kBrassLine};
    kit::SkinImage(sill.Owner(), art::Skin::BrassLine);
}

}  // namespace

engine::Object& BuildTrainingScreen(engine::Object& canvasRoot, TroopManager& troops) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Troop Training");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    const engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Training", [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    troops.trainingScreen = root;

    engine::Object& footer = kit::Footer(screen);
    engine::Button& instant = kit::FooterSpendGoldButton(footer, "Instant", "Gold 0",
                                                         engine::Bind(troops, &TroopManager::InstantTrainTroops));
    if (engine::Object* amount = instant.Owner().FindDeep("Amount")) {
        troops.goldRequiredText = amount->GetComponent<engine::Label>();
    }
    troops.instantTrainTroopButton = instant;
    troops.trainTroopButton =
        kit::FooterButton(footer, kit::ButtonKind::Go, "Train", engine::Bind(troops, &TroopManager::TrainTroops));

    // The page stops under the window, so the body's own fill goes.
    for (engine::Object& child : screen.body->Children()) {
        if (child.Name() == "Page") child.SetActive(false);
    }
    BuildModelView(*screen.body, troops);
    engine::RectTransform& sheet = engine::MakeWidget(*screen.body, "Sheet");
    sheet.Stretch(0.0f, 0.0f, 0.0f, kTrainingModelView);
    kit::SkinImage(sheet.Owner(), art::Skin::ParchmentFill, "Page");
    engine::RectTransform& page = engine::MakeWidget(sheet.Owner(), "Lines");
    page.Stretch(kit::theme::kScreenMargin, 16.0f, kit::theme::kScreenMargin, 20.0f);
    engine::Object& column = kit::Column(page.Owner(), 10.0f);

    BuildInfo(column, troops);
    troops.lockedText = kit::Text(kit::Block(column, "Locked", {0.0f, 44.0f}).Owner(), "", kit::theme::text::kLabel);

    // What the chosen quantity costs, after research and VIP, and how long it takes.
    engine::Object& costs = kit::Row(column, 14.0f);
    kit::FixSize(costs, 2.0f * kit::theme::kRowHeight + kit::theme::kRowGap);
    engine::Object& first = kit::Column(costs, kit::theme::kRowGap);
    engine::Object& second = kit::Column(costs, kit::theme::kRowGap);
    engine::Object& third = kit::Column(costs, kit::theme::kRowGap);
    troops.foodRequiredText = kit::InfoRow(first, icons::Food, "", "0").figure;
    troops.woodRequiredText = kit::InfoRow(first, icons::Wood, "", "0").figure;
    troops.stoneRequiredText = kit::InfoRow(second, icons::Stone, "", "0").figure;
    troops.oreRequiredText = kit::InfoRow(second, icons::Ore, "", "0").figure;
    troops.silverRequiredText = kit::InfoRow(third, icons::Silver, "", "0").figure;
    troops.totalTimeRequiredText = kit::InfoRow(third, icons::Time, "", "00:00").figure;

    // How many: the slider, and the typed count between its steps.
    engine::Slider& slider = kit::MakeSlider(column, "Quantity", 0.0f, 1.0f, 0.0f);
    slider.onValueChanged.Add(troops, [&troops](float) { troops.OnSliderValueChanged(); });
    troops.troopSlider = slider;
    engine::Object& steps = kit::Row(column, 24.0f);
    kit::FixSize(steps, 52.0f + kit::theme::kTouchMinimum);  // the caption over a field a finger can take
    engine::Button& minus = kit::RoundButton(steps, kit::ButtonKind::Plain, icons::Minus,
                                             engine::Bind(troops, &TroopManager::SubtractOneTroop));
    minus.Owner().SetName("Fewer Troops");
    engine::InputField& count = kit::NumberField(steps, "Troops to train", "1");
    count.Owner().SetName("Troop Count");
    // A field a finger can take: the caption over a control as tall as a round button.
    if (engine::Object* control = count.Owner().Parent(); control != nullptr && control->Parent() != nullptr) {
        kit::FixSize(*control->Parent(), 52.0f + kit::theme::kTouchMinimum);
    }
    count.onEndEdit.Add(troops, [&troops](const std::string&) { troops.EditAndExitTroopAmount(); });
    troops.troopInputField = count;
    engine::Button& plus =
        kit::RoundButton(steps, kit::ButtonKind::Plain, icons::Plus, engine::Bind(troops, &TroopManager::PlusOneTroop));
    plus.Owner().SetName("More Troops");

    // The running training's countdown stands here, over nothing else.
    engine::Object& timer = kit::Column(column, 0.0f);
    timer.SetName("Training Timer");
    troops.barrackTimerPool->parent = timer;
    troops.barrackTimerPool->rows["BuildingScreenTimerPrefab"] = [](engine::Object& parent) -> engine::Object& {
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time != nullptr && time->buildingScreenTimer) return time->buildingScreenTimer(parent);
        return engine::MakeWidget(parent, "BuildingScreenTimerPrefab").Owner();
    };

    root.SetActive(false);
    return root;
}

}  // namespace army
