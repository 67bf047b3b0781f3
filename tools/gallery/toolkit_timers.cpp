/*
 * Puts a working TimeManager on a page and supplies what surrounds it. A TimerRebuild record goes
 * through BuildingTimer or ResearchTimer, which make the timer, its row and its option buttons,
 * and the result goes to the manager. Those builders are plain functions with no captured state,
 * so they reach the page through the shared DemoCity in City(). The city must therefore be stored
 * before DemoStart adds the first timers. Later button presses find their timer again by its id.
 */
#include "toolkit_timers.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_header.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_coroutiner.h"
#include "core/timers/timer_node_switch.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_rows.h"
#include "core/timers/timer_script.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace {

// Used twice: Help refuses once this many helps are counted, and the button's counter shows it as
// the total, as in "2/5".
constexpr int kHelpLimit = 5;

// The page's stand-in for the city: where rows go and what a row's buttons do, as a feature's builder would.
struct DemoCity {
    // Handles do not own what they point at, so the city can outlast the page; users look each one
    // up and stop when it is gone.
    engine::Handle<core::TimeManager> timers;
    engine::Handle<core::CastleSpeedUp> speedUp;
    engine::Handle<engine::Object> panel;
    // The page sets this to the same object as panel: rows is the parent for new rows, panel is
    // what gets shown and expanded.
    engine::Handle<engine::Object> rows;
    engine::Handle<engine::Object> academy;
    // Only ever goes up, so a removed timer's id is not given to a later one.
    int nextId = 1;
};

// Empty until a page is built, and replaced when another is built. This is the only lasting strong
// reference: option buttons hold weak ones, so those of an earlier page find no city and do
// nothing.
std::shared_ptr<DemoCity>& City() {
    static std::shared_ptr<DemoCity> city;
    return city;
}

// What the server would answer: half of what is left done at once.
void SpeedUp(const std::shared_ptr<DemoCity>& city, const std::string& id, const std::string& kind) {
    core::TimeManager* timers = city->timers.TryGet();
    core::CastleSpeedUp* speedUp = city->speedUp.TryGet();
    // Looked up by id at each press, since the timer may have ended or been rebuilt after the
    // button was made.
    std::shared_ptr<core::TimerDataUnit> timer = timers != nullptr ? timers->Find(id) : nullptr;
    if (!timer || speedUp == nullptr) return;
    // With 7200 in total and 2153 done, 5047 is left; half of it, rounded down, is 2523, so the
    // answer reports 4676 done.
    const std::int64_t left = timer->timeDuration - timer->executedTime;
    // The component takes its answer as JSON text. Doubled braces are how fmt writes a single
    // brace, and the total is sent unchanged.
    speedUp->updateCastleViewTimerOnSpeedUp(
        fmt::format(R"({{"success":true,"timer_id":"{}","total_time":{},"execution_time":{},"timer_type":"{}"}})", id,
                    timer->timeDuration, timer->executedTime + left / 2, kind));
}

// An alliance member's help: a tenth of the whole done.
void Help(const std::shared_ptr<DemoCity>& city, const std::string& id) {
    core::TimeManager* timers = city->timers.TryGet();
    std::shared_ptr<core::TimerDataUnit> timer = timers != nullptr ? timers->Find(id) : nullptr;
    // The count is only read here; the manager is told of the help below and this function does
    // not raise the count itself.
    if (!timer || timer->_received_help_count >= kHelpLimit) return;
    // The new executed time is passed, not the gain: a 40-second timer with 10 done is sent as 14.
    timers->UpdateTimerOnHelpReceivedFromAlliance(
        id, static_cast<std::int32_t>(timer->timeDuration),
        static_cast<std::int32_t>(timer->executedTime + timer->timeDuration / 10));
}

// The row's buttons: speed-up, help (counting helps once asked), cancel.
void AddOptions(const std::shared_ptr<DemoCity>& city, core::TimerDataUnit& timer, core::TimerScript& row,
                const std::string& kind) {
    // A copy, because the callbacks outlive this call and must not hold a reference into the
    // timer.
    const std::string id = timer.timerDicID;
    std::weak_ptr<DemoCity> weak = city;
    // Icons and callbacks pair up by position, and the same order gives the buttons' indices
    // below: 0 speed-up, 1 help, 2 cancel. Reordering one list means changing the other and those
    // indices.
    row.AddTimerOptionButtons({std::string(icons::SpeedUp), std::string(icons::Help), std::string(icons::Cross)},
                              {[weak, id, kind] {
                                   if (auto c = weak.lock()) SpeedUp(c, id, kind);
                               },
                               [weak, id] {
                                   if (auto c = weak.lock()) Help(c, id);
                               },
                               [weak, id] {
                                   auto c = weak.lock();
                                   // The lock is held in c for the whole call; a missing city and
                                   // a missing manager both end in a null pointer and no action.
                                   if (core::TimeManager* timers = c ? c->timers.TryGet() : nullptr)
                                       timers->ClearTimerMaster(id);
                               }});
    // The buttons exist only after AddTimerOptionButtons, so the timer can be given them no
    // earlier than here.
    timer.speedUpTimerOptions = row.buttons[0];
    timer.allianceTimerOptions = row.buttons[1];
    timer.cancelTimerOptions = row.buttons[2];
    // Once help is marked on the timer, the button can no longer be pressed and serves as a
    // counter.
    row.buttons[1]->SetInteractable(!timer.is_helped);
    if (auto* counter = row.buttons[1]->Owner().GetComponent<core::TimerOptionsBar>()) {
        counter->UpdateDescription(timer.is_helped, fmt::format("{}/{}", timer._received_help_count, kHelpLimit));
    }
}

// Serves both AddBuilding and the manager, which has it registered as its builder. Returns null,
// with no row made, when there is no page to put the row on.
std::shared_ptr<core::TimerDataUnit> BuildingTimer(const core::TimerRebuild& rebuild) {
    auto city = City();
    engine::Object* rows = city ? city->rows.TryGet() : nullptr;
    if (rows == nullptr) return nullptr;
    auto timer = std::make_shared<core::TimerDataUnit>();
    timer->timerDicID = rebuild.timerDicID;
    timer->timeDuration = rebuild.totalTime;
    timer->executedTime = rebuild.executionTime;
    timer->building_id = rebuild.buildingID;
    // The building id is also the text for display, which is why this page passes readable names
    // as ids.
    timer->uiData = rebuild.buildingID;
    timer->isBuildingTimer = true;
    // Carried over from the record so that a rebuilt timer keeps its helps. Set before AddOptions,
    // which reads both fields to set up the help button.
    timer->_received_help_count = rebuild._received_help_count;
    timer->is_helped = rebuild.is_helped;
    timer->nodeToExpand = city->panel;
    engine::Object& view = core::BuildTimerProgressRow(*rows);
    timer->timerToDestroy = view;
    // Comes last because it copies the timer's id and reads its help state. The kind is what a
    // speed-up answer later carries as timer_type.
    AddOptions(city, *timer, view.Require<core::TimerScript>(), "Building");
    return timer;
}

std::shared_ptr<core::TimerDataUnit> ResearchTimer(const core::TimerRebuild& rebuild) {
    auto city = City();
    engine::Object* rows = city ? city->rows.TryGet() : nullptr;
    engine::Object* academy = city ? city->academy.TryGet() : nullptr;
    // Needs both places, the panel for its main row and the Academy for the second one, and makes
    // nothing if either is gone.
    if (rows == nullptr || academy == nullptr) return nullptr;
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->timerDicID = rebuild.timerDicID;
    timer->timeDuration = rebuild.totalTime;
    timer->executedTime = rebuild.executionTime;
    timer->castleTimerTypes = EnumData::CastleViewTimer::Research;
    timer->researchLesson = rebuild.researchLesson;
    timer->researchingLevel = rebuild.researchingLevel;
    // Repeats the level and lesson set just above; the two must agree.
    timer->relatedItems = core::UserResearchSpeedUpData{rebuild.researchingLevel, rebuild.researchLesson};
    timer->uiData = fmt::format("Research: {} {}", rebuild.researchLesson, rebuild.researchingLevel);
    timer->_received_help_count = rebuild._received_help_count;
    timer->is_helped = rebuild.is_helped;
    timer->nodeToExpand = city->panel;
    // Each research timer gets a pool of its own, with the Academy block as the parent for its
    // rows.
    timer->objPoolinsideCastle = std::make_shared<core::TimerRowPool>();
    timer->objPoolinsideCastle->parent = *academy;
    // The key must match poolinsideCastleElementName below, which is the name the row is asked for
    // by.
    timer->objPoolinsideCastle->rows["BuildingScreenTimerPrefab"] = core::BuildBuildingScreenTimerRow;
    timer->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    // This is the panel's row; the one inside the Academy is left to the pool.
    engine::Object& view = core::BuildTimerProgressRow(*rows);
    timer->timerToDestroy = view;
    AddOptions(city, *timer, view.Require<core::TimerScript>(), "UserResearch");
    return timer;
}

void AddBuilding(const std::string& name, std::int64_t total, std::int64_t executed) {
    auto city = City();
    core::TimeManager* timers = city ? city->timers.TryGet() : nullptr;
    if (timers == nullptr) return;
    core::TimerRebuild start;
    // The number is taken only after the manager was found, so a call without a page uses up no
    // id.
    start.timerDicID = fmt::format("demo_{}", city->nextId++);
    start.totalTime = total;
    start.executionTime = executed;
    start.buildingID = name;
    // Goes through the same record and builder as a rebuild by the manager, so first and rebuilt
    // rows come out alike.
    timers->AddTimerMaster(BuildingTimer(start));
}

// A list panel: its header with the open marker, and the column its rows go in.
engine::Object& ListPanel(engine::Object& column, core::TimeManager& timers) {
    engine::RectTransform& rect = engine::MakeWidget(column, "BuildingTimers");
    auto& layout = rect.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 14.0f;
    // The layout sets the children's width and height, so a row's height has to come from its
    // layout settings, as with FixSize.
    layout.controlChildWidth = layout.controlChildHeight = true;
    layout.childForceExpandWidth = true;
    engine::RectTransform& marker = engine::MakeWidget(rect.Owner(), "Selected");
    kit::FixSize(marker.Owner(), 0.0f);
    auto& header = rect.Owner().AddComponent<core::TimeHeader>();
    header.timeHeaderSelectionObj = marker.Owner();
    header.parentContent = rect.Owner();
    // An object of no height that carries the switch for closing the panel. It sits beside the
    // panel, not in it, so hiding the panel leaves it active.
    engine::Object& close = engine::MakeWidget(column, "ClosePanel").Owner();
    kit::FixSize(close, 0.0f);
    close.AddComponent<core::TimerNodeSwitch>().objectsToHide = {rect.Owner()};
    // The manager is given this node to close the panel with; the "Open panel" button is the way
    // back.
    timers.closeUINode = close;
    timers.buildingParentTimerHolder = rect.Owner();
    timers.buildingParentTimerUINode = rect.Owner();
    return rect.Owner();
}

// Starts the demonstration's timers once the page is shown and its engine is awake.
class DemoStart final : public engine::Component {
public:
    // Receives the component itself so that the function can start tasks on it.
    std::function<void(DemoStart& self)> start;
    void Start() override {
        if (start) start(*this);
    }
};

}  // namespace

void BuildToolkitTimersPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Timers", [] {});
    engine::Object& engineObject = engine::MakeWidget(*screen.root, "TimerEngine").Owner();
    auto& timers = engineObject.AddComponent<core::TimeManager>();
    engineObject.AddComponent<core::TimerCoroutiner>();
    auto& speedUp = engineObject.AddComponent<core::CastleSpeedUp>();
    // Reached through the class and not through this manager, so the registration outlives the
    // page. The builders allow for that by returning null without a page.
    core::TimeManager::builders().GetBuildingTimerData = BuildingTimer;
    core::TimeManager::builders().GetAcademyTimerData = ResearchTimer;

    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);
    kit::Heading(column, "Running");
    engine::Object& panel = ListPanel(column, timers);
    kit::Heading(column, "Inside the Academy");
    engine::RectTransform& academy = kit::Block(column, "Academy", {0.0f, 150.0f});
    kit::FixSize(academy.Owner(), 150.0f);
    auto& academyRows = academy.Owner().AddComponent<engine::VerticalLayoutGroup>();
    academyRows.controlChildWidth = academyRows.controlChildHeight = true;
    academyRows.childForceExpandWidth = true;
    kit::Heading(column, "A plain countdown");
    engine::Label& plain = kit::ValueRow(column, icons::Time, "");
    engine::Object& buttons = kit::Row(column);
    kit::FixSize(buttons, kit::theme::kButtonHeight);

    auto city = std::make_shared<DemoCity>();
    city->timers = timers;
    city->speedUp = speedUp;
    city->panel = panel;
    city->rows = panel;
    city->academy = academy.Owner();
    // Without this the city would be freed when the function returns, since the callbacks keep
    // only weak pointers or ask City().
    City() = city;
    std::weak_ptr<DemoCity> weak = city;
    kit::PrimaryButton(buttons, "Add timer", [] { AddBuilding("Building: Farm", 40, 0); });
    kit::PlainButton(buttons, "Open panel", [weak] {
        auto c = weak.lock();
        if (engine::Object* shown = c ? c->panel.TryGet() : nullptr) shown->SetActive(true);
    });

    // Captures a handle to the label, not a reference, because this runs after the page has been
    // built.
    engineObject.AddComponent<DemoStart>().start = [plain = engine::Handle<engine::Label>(plain)](DemoStart& self) {
        // Written as total less remainder: 2153 seconds are done and 5047 are left, which is
        // 1:24:07.
        AddBuilding("Building: Barracks", 7200, 7200 - 5047);
        AddBuilding("Upgrading: Stronghold to level 13, with the masons of the whole kingdom", 3600, 600);
        core::TimerRebuild research;
        // A fixed id that cannot clash with the numbered "demo_1", "demo_2" and so on.
        research.timerDicID = "demo_research";
        research.totalTime = 900;
        research.executionTime = 120;
        research.researchLesson = "Masonry";
        research.researchingLevel = 4;
        if (auto city = City(); city && city->timers) city->timers->AddTimerMaster(ResearchTimer(research));
        // This countdown never goes to the TimeManager: it runs as a task on this component,
        // writes to the label and does nothing at its end.
        self.StartTask(core::TimerCoroutiner::SimpleTimerCor(90, 90, plain, [] {}), "plain countdown");
    };
}
