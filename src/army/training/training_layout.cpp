// The training screen: the kind (picture, name, tier, what the player has, its strengths), the quantity
// chooser, the six costs and the time, the running training's countdown, and Train and Instant.

#include "army/training/training_layout.h"

#include "army/troops/troop_manager.h"
#include "art/icons/icon_catalogue.h"
#include "core/timers/time_manager.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/picture.h"

namespace army {
namespace {

// Side of the square picture; the height of its block and the places of the step buttons follow
// from it.
constexpr float kPicture = 240.0f;

// Adds a text block of fixed height that starts empty. The label is returned so that the manager
// can keep it and fill it in later, as ShowKindInfo does for the name, tier, owned and stats
// lines.
engine::Label& Line(engine::Object& column, std::string name, const kit::theme::TextStyle& style, float height) {
    engine::RectTransform& block = kit::Block(column, std::move(name), {0.0f, height});
    return kit::Text(block.Owner(), "", style);
}

}  // namespace

// Each control is handed to the manager as it is built, and the manager's methods are bound to the
// buttons, the slider and the count field. Some callbacks hold a plain reference to the manager,
// so it has to outlive the screen. Its timer pool must exist before this call.
engine::Object& BuildTrainingScreen(engine::Object& canvasRoot, TroopManager& troops) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Troop Training");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The close callback is made before the frame it belongs to and may run much later, so it
    // holds a handle that yields null once the screen is gone. Closing only hides the screen,
    // which lets OpenTrainingScreen show it again.
    const engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Training", [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    troops.trainingScreen = root;

    engine::Object& footer = kit::Footer(screen);
    engine::Button& instant = kit::FooterSpendGoldButton(footer, "Instant", "Gold 0",
                                                         engine::Bind(troops, &TroopManager::InstantTrainTroops));
    // The gold label is made inside the button and is found by its object name, "Amount". If that
    // name changes in the kit, goldRequiredText is not set here.
    if (engine::Object* amount = instant.Owner().FindDeep("Amount")) {
        troops.goldRequiredText = amount->GetComponent<engine::Label>();
    }
    troops.instantTrainTroopButton = instant;
    troops.trainTroopButton =
        kit::FooterButton(footer, kit::ButtonKind::Go, "Train", engine::Bind(troops, &TroopManager::TrainTroops));

    engine::RectTransform& page = engine::MakeWidget(*screen.body, "Page");
    page.Stretch(kit::theme::kScreenMargin, 20.0f, kit::theme::kScreenMargin, 20.0f);
    engine::Object& column = kit::Column(page.Owner(), 12.0f);

    // The kind: its picture between the steps to the previous and next kind, and its words under it.
    engine::RectTransform& head = kit::Block(column, "Kind", {0.0f, kPicture});
    // Centres a square widget in the head block, moved sideways by `centre`: negative goes to the
    // previous side, positive to the next.
    const auto place = [](engine::Object& widget, float size, float centre) {
        engine::RectOf(widget).Place({0.5f, 0.5f}, glm::vec2(size), {centre, 0.0f});
    };
    engine::RectTransform& picture = kit::Block(head.Owner(), "Picture", glm::vec2(kPicture));
    place(picture.Owner(), kPicture, 0.0f);
    // The portrait and the tier icon are built with stand-by pictures; ShowKindInfo replaces them
    // with those of the selected kind.
    ui::BuildingPortrait& portrait = kit::TroopPicture(picture.Owner(), "infantry_peasants", kPicture);
    troops.troopPicture = portrait;
    engine::RectTransform& tier = kit::Block(picture.Owner(), "Tier", {80.0f, 80.0f});
    tier.Place({1.0f, 0.0f}, {80.0f, 80.0f}, {-20.0f, 20.0f});
    troops.troopTierImage = kit::IconImage(tier.Owner(), "troop-tier-1", 72.0f);
    // Distance from the middle of the picture to the middle of a step button: half the picture,
    // half the button and a gap of 40. With the picture at 240 that is 120 + 40 = 160 plus half
    // the touch size, so the two never overlap.
    const float step = kPicture / 2.0f + kit::theme::kTouchMinimum / 2.0f + 40.0f;
    engine::Button& previous =
        kit::RoundButton(head.Owner(), kit::ButtonKind::Plain, icons::Back, [&troops] { troops.StepTrainingKind(-1); });
    previous.Owner().SetName("Previous Troop");
    place(previous.Owner(), kit::theme::kTouchMinimum, -step);
    engine::Button& next = kit::RoundButton(head.Owner(), kit::ButtonKind::Plain, icons::Forward,
                                            [&troops] { troops.StepTrainingKind(1); });
    next.Owner().SetName("Next Troop");
    place(next.Owner(), kit::theme::kTouchMinimum, step);
    troops.troopNameText = Line(column, "Name", kit::theme::text::kSection, 64.0f);
    troops.troopTierText = Line(column, "Tier", kit::theme::text::kMuted, 48.0f);
    troops.troopOwnedText = Line(column, "Owned", kit::theme::text::kLabel, 48.0f);
    troops.troopStatsText = Line(column, "Stats", kit::theme::text::kBody, 96.0f);
    troops.lockedText = Line(column, "Locked", kit::theme::text::kLabel, 48.0f);

    // What the chosen quantity costs, after research and VIP.
    engine::Object& costs = kit::Row(column, 14.0f);
    // The costs stand in two columns of three rows, so the height is three rows and the two gaps
    // between them. A fourth row in a column needs this sum changed too.
    kit::FixSize(costs, 3.0f * kit::theme::kRowHeight + 2.0f * kit::theme::kRowGap);
    engine::Object& left = kit::Column(costs, kit::theme::kRowGap);
    engine::Object& right = kit::Column(costs, kit::theme::kRowGap);
    troops.foodRequiredText = kit::InfoRow(left, icons::Food, "Food", "0").figure;
    troops.woodRequiredText = kit::InfoRow(left, icons::Wood, "Wood", "0").figure;
    troops.stoneRequiredText = kit::InfoRow(left, icons::Stone, "Stone", "0").figure;
    troops.oreRequiredText = kit::InfoRow(right, icons::Ore, "Ore", "0").figure;
    troops.silverRequiredText = kit::InfoRow(right, icons::Silver, "Silver", "0").figure;
    troops.totalTimeRequiredText = kit::InfoRow(right, icons::Time, "Time", "00:00").figure;

    // How many: the slider, and the typed count between its steps.
    engine::Slider& slider = kit::MakeSlider(column, "Quantity", 0.0f, 1.0f, 0.0f);
    // The slider's new value is dropped here, because OnSliderValueChanged takes no argument and
    // has to get the quantity from the manager's own controls.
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
        // The number field sits in a control, and that control in a block with the caption. The
        // block is the one resized, to 52 for the caption plus the touch size, the same height as
        // the row around it. Both parents are checked because the field's nesting is up to the
        // kit.
        kit::FixSize(*control->Parent(), 52.0f + kit::theme::kTouchMinimum);
    }
    // Runs when typing ends, not at each key, so a half-typed count is not taken up.
    count.onEndEdit.Add(troops, [&troops](const std::string&) { troops.EditAndExitTroopAmount(); });
    troops.troopInputField = count;
    engine::Button& plus =
        kit::RoundButton(steps, kit::ButtonKind::Plain, icons::Plus, engine::Bind(troops, &TroopManager::PlusOneTroop));
    plus.Owner().SetName("More Troops");

    // The running training's countdown stands here, over nothing else.
    engine::Object& timer = kit::Column(column, 0.0f);
    timer.SetName("Training Timer");
    troops.barrackTimerPool->parent = timer;
    // The key has to equal the poolinsideCastleElementName that GetTroopTimerData gives its
    // timers; a change to one needs the same change in the other.
    troops.barrackTimerPool->rows["BuildingScreenTimerPrefab"] = [](engine::Object& parent) -> engine::Object& {
        // The time manager is looked up when a row is made, not when the screen is built, so its
        // row builder may be set later than this. Without one an empty widget of the same name
        // stands in, since the function must return an object.
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time != nullptr && time->buildingScreenTimer) return time->buildingScreenTimer(parent);
        return engine::MakeWidget(parent, "BuildingScreenTimerPrefab").Owner();
    };

    // Hidden last, once everything is in place; OpenTrainingScreen makes it active.
    root.SetActive(false);
    return root;
}

void BuildTrainingOpener(engine::Object& panel, TroopManager& troops, const char* caption) {
    // The building's screen gives way to the training screen.
    engine::Object* screen = &panel;
    while (screen->Parent() != nullptr && screen->Parent()->Parent() != nullptr) screen = screen->Parent();
    // The loop above climbs until the parent is the root itself. For root > Screen > Body > panel
    // it goes from panel to Body to Screen and stops there, because the root has no parent. The
    // whole building screen is listed, not just the panel, so that OpenTrainingScreen can hide it.
    troops.buildingScreens.emplace_back(*screen);
    engine::Object& row = kit::Row(panel);
    kit::FixSize(row, kit::theme::kButtonHeight);
    kit::PrimaryButton(row, caption, engine::Bind(troops, &TroopManager::OpenTrainingScreen));
}

}  // namespace army
