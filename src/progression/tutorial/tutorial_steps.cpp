/*
 * Builds the script of the tutorial as a list of step records, made by two helpers: one for a
 * spoken line left by the next button, one for a target to tap. Targets and completion tests are
 * stored as callables, so the city is not looked at while the list is built; each call reads the
 * state of that moment. The order matters, as later steps tap what earlier ones opened or built.
 */
#include "progression/tutorial/tutorial_steps.h"

#include <string>
#include <utility>

#include "city/buildings/building_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/scene/object.h"
#include "progression/quests/quest_manager.h"
#include "progression/tutorial/tutorial_targets.h"

namespace progression {
namespace {

using EnumData::TranslationEnum;
using EnumData::TutorialGuide;
using Kind = EnumData::BuildingType;

// The steward speaks from the left and the marshal from the right, matching kLeftGuideName and
// kRightGuideName in the header.
constexpr TutorialGuide kSteward = TutorialGuide::Left;
constexpr TutorialGuide kMarshal = TutorialGuide::Right;

// The first building of this name: its level, and whether its construction still runs.
struct Standing {
    // These defaults are also the answer when the building or the city manager is absent; level
    // and building mean something only when exists is true.
    bool exists = false;
    int level = 0;
    bool building = false;
};
// Stops at the first match in the order of plotDataDic, so with two farms only one is judged and
// the other's level or construction has no say.
Standing StandingOf(const std::string& name) {
    Standing found;
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr) return found;
    for (const auto& [id, plot] : city->plotDataDic) {
        if (!plot || !plot->isOccupied || !plot->placedBuildingInfo || plot->placedBuildingInfo->building_id != name)
            continue;
        found.exists = true;
        found.level = plot->placedBuildingInfo->currentLevelOfBuilding;
        found.building = plot->isUnderConstruction;
        return found;
    }
    return found;
}

// True as soon as the building is on a plot, even while under construction, which suits the steps
// that only lead to placing it. The name is captured by value because the test outlives this call.
std::function<bool()> Exists(const std::string& name) {
    return [name] { return StandingOf(name).exists; };
}
// True once the level is reached and no construction runs: a building at level 2 with work under
// way gives false for a wanted 2, and true when the work ends.
std::function<bool()> Stands(const std::string& name, int level) {
    return [name, level] {
        const Standing standing = StandingOf(name);
        return standing.exists && standing.level >= level && !standing.building;
    };
}
// True from the moment the order is given, for the steps that lead up to it. A stronghold at level
// 1 gives false for 2 while idle and true once its construction runs; Stands stays false until
// level 2 is there and the work has ended.
std::function<bool()> Ordered(const std::string& name, int level) {
    return [name, level] {
        const Standing standing = StandingOf(name);
        return standing.exists && (standing.level >= level || standing.building);
    };
}
// Takes the quest icon's animation as the sign of a reward waiting. Without a quest manager the
// answer is false, so its absence does not count the claim steps as done.
std::function<bool()> NothingToClaim() {
    return [] {
        const QuestManager* quests = QuestManager::instance.TryGet();
        return quests != nullptr && !quests->QuestIconAnimating();
    };
}

// The quest screen is not open: the way back from it has nothing to do (the claim went by itself, or the
// screen was never opened because nothing could be claimed).
std::function<bool()> QuestScreenClosed() {
    return [] {
        const QuestManager* quests = QuestManager::instance.TryGet();
        const engine::Object* rows = quests != nullptr ? quests->dailyQuestContent.TryGet() : nullptr;
        // Climbs from the daily rows to the ancestor named "Quests" and asks whether that is
        // shown. The name is matched exactly: renamed, the screen would always pass for closed, as
        // it does with no manager or no rows.
        for (const engine::Object* at = rows; at != nullptr; at = at->Parent()) {
            if (at->Name() == "Quests") return !at->ActiveInHierarchy();
        }
        return true;
    };
}

// Sets no target and no completion test, so the step depends on nothing in the city and can serve
// as a checkpoint.
TutorialDataUnit Say(TutorialGuide guide, std::string message, bool checkPoint = false) {
    TutorialDataUnit step;
    step.message = std::move(message);
    step.guidPosition = guide;
    step.enableNextButton = true;
    step.isCheckPoint = checkPoint;
    step.waitTimeForStep = 0.6f;
    return step;
}

// The next button is off, so the step is left by a tap on the target or by skip. With no test
// given, done is an empty function, which must be checked before it is called, as calling it
// throws.
TutorialDataUnit Point(TutorialGuide guide, std::string message, TargetFinder find, std::string label, bool inWorld,
                       TranslationEnum how, float wait, std::function<bool()> done = {}) {
    TutorialDataUnit step;
    step.message = std::move(message);
    step.guidPosition = guide;
    step.enableNextButton = false;
    step.tutorialObject.find = std::move(find);
    step.tutorialObject.label = std::move(label);
    step.tutorialObject.isInWorld = inWorld;
    step.translationObject = how;
    step.waitTimeForStep = wait;
    step.doneAlready = std::move(done);
    return step;
}

}  // namespace

// The server saves a place in this list, so a step added or removed before it shifts what a saved
// number points to. Steps toward one goal share a test: a city that already has a farm satisfies
// all three from the empty plot to Build at once. The stronghold uses Ordered instead of Exists,
// since it stands before the upgrade. Two steps in a row look for "Upgrade": first the button
// among the building's powers, then the order itself.
std::vector<TutorialDataUnit> TutorialSteps(engine::Scene& scene) {
    // Finders made here match a button's name or the text it shows, so a caption changed in the
    // interface must be changed in the steps too.
    auto control = [&scene](std::string caption) { return TutorialTargets::Control(scene, std::move(caption)); };
    constexpr bool kWorld = true;
    constexpr bool kInterface = false;
    const TranslationEnum arrow = TranslationEnum::Move_Arrow;
    const TranslationEnum camera = TranslationEnum::Move_Camera;

    return {
        // The welcome.
        Say(kSteward,
            "Welcome to Varnholt, my lord. I am Corwin, steward of your house. The walls stand, but the fields "
            "lie bare. Let us set this place in order.",
            true),
        Say(kMarshal, "And I am Brenna, marshal of your guard. An army marches on its belly: food first, then swords."),

        // A farm, built and finished free.
        Point(kSteward, "Good earth lies outside the walls. Tap the empty plot to see what can be built there.",
              TutorialTargets::EmptyPlot(Kind::Rural), "an empty field", kWorld, camera, 1.0f, Exists("Farm")),
        Point(kSteward, "A farm grows the grain your soldiers eat. Choose the Farm.", control("Farm"), "the Farm",
              kInterface, arrow, 0.5f, Exists("Farm")),
        Point(kSteward, "Every building costs resources and time. Give the order: tap Build.", control("Build"),
              "the Build button", kInterface, arrow, 0.5f, Exists("Farm")),
        Say(kSteward,
            "The masons are at work. While a building's bar offers the free finish, its last minutes cost nothing.",
            true),
        Point(kSteward, "Tap the green tick on the farm's bar to finish it at once.",
              TutorialTargets::FreeFinishOf("Farm"), "the farm's free finish", kInterface, arrow, 0.5f,
              Stands("Farm", 1)),
        Say(kMarshal, "Grain will flow now, hour by hour, even while you are away."),

        // The stronghold, one level up.
        Say(kSteward,
            "Your stronghold is the heart of the city. No other building may rise above its level, so it must grow "
            "first.",
            true),
        Point(kSteward, "Tap the stronghold.", TutorialTargets::PlotWith("Stronghold"), "the stronghold", kWorld,
              camera, 1.0f, Ordered("Stronghold", 2)),
        Point(kSteward, "Here are its powers. Tap Upgrade to see what the next level asks.", control("Upgrade"),
              "the stronghold's Upgrade", kInterface, arrow, 0.5f, Ordered("Stronghold", 2)),
        Point(kSteward, "All that it needs is here. Tap Upgrade to begin.", control("Upgrade"), "the Upgrade order",
              kInterface, arrow, 0.5f, Ordered("Stronghold", 2)),
        Point(kSteward, "Finish this one free as well: tap the tick.", TutorialTargets::FreeFinishOf("Stronghold"),
              "the stronghold's free finish", kInterface, arrow, 0.5f, Stands("Stronghold", 2)),

        // The barracks, and the first recruits.
        Say(kMarshal, "Now give me somewhere to drill your soldiers. Inside the walls there is room for a barracks.",
            true),
        Point(kMarshal, "Tap an empty plot in the town.", TutorialTargets::EmptyPlot(Kind::Urban), "an empty town plot",
              kWorld, camera, 1.0f, Exists("Barracks")),
        Point(kMarshal, "Choose the Barracks.", control("Barracks"), "the Barracks", kInterface, arrow, 0.5f,
              Exists("Barracks")),
        Point(kMarshal, "Tap Build.", control("Build"), "the Build button", kInterface, arrow, 0.5f,
              Exists("Barracks")),
        Point(kMarshal, "And finish it free with the tick.", TutorialTargets::FreeFinishOf("Barracks"),
              "the barracks' free finish", kInterface, arrow, 0.5f, Stands("Barracks", 1)),
        Say(kMarshal, "The barracks stand. Come inside and meet your first recruits.", true),
        Point(kMarshal, "Tap the barracks.", TutorialTargets::PlotWith("Barracks"), "the barracks", kWorld, arrow,
              0.5f),
        Point(kMarshal, "Step inside.", control("EnterBarracks"), "the way in", kInterface, arrow, 0.5f),
        Point(kMarshal, "Each board on the wall is a kind of soldier. Tap the infantry's.",
              TutorialTargets::TroopBoard(), "the infantry's board", kWorld, arrow, 2.5f),
        Point(kMarshal, "Each window is a tier. Peasants first: tap the first window.", TutorialTargets::TierWindow(),
              "the first window", kWorld, arrow, 3.0f),
        Point(kMarshal, "Tap Train to call them to arms.", control("Train"), "the Train button", kInterface, arrow,
              1.0f),
        Say(kMarshal, "They will drill until their bar runs out, then stand ready at home."),
        // Three ways back: from the training screen to the wall, to the hall, and out. The last waits for the
        // camera's flight from the wall.
        Point(kMarshal, "-", TutorialTargets::BarracksBack(scene), "the way back", kInterface, arrow, 1.0f),
        Point(kMarshal, "-", TutorialTargets::BarracksBack(scene), "the way back", kInterface, arrow, 1.0f),
        Point(kMarshal, "-", TutorialTargets::BarracksBack(scene), "the way out", kInterface, arrow, 3.5f),

        // A quest's reward.
        Say(kSteward,
            "Every task you finish earns a reward from the crown, and your first orders have earned one already.",
            true),
        Point(kSteward, "Open the quests.", control("Quests"), "the quest button", kInterface, arrow, 0.5f,
              NothingToClaim()),
        Point(kSteward, "Claim your reward.", control("Claim"), "a reward to claim", kInterface, arrow, 1.0f,
              NothingToClaim()),
        Point(kSteward, "-", control("Back"), "the way back", kInterface, arrow, 0.5f, QuestScreenClosed()),

        // The kingdom beyond.
        Say(kMarshal, "One last thing, my lord. Beyond our walls lies the kingdom, full of rivals and riches.", true),
        Point(kMarshal, "Open the map.", control("Map"), "the map button", kInterface, arrow, 1.0f),
        Say(kMarshal,
            "Castles, camps and monsters, friends and foes. March out when your army is ready, and mind your "
            "walls."),
        Point(kMarshal, "Tap City to go home.", control("City"), "the city button", kInterface, arrow, 1.0f),
        Say(kSteward, "The rest is yours to shape, my lord. We shall be at your side."),
    };
}

}  // namespace progression
