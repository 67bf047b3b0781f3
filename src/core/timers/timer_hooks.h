#pragma once
// What the timer engine needs of the city, the alliance, research and navigation, filled by each of them when
// it lands. An empty hook is skipped: a timer still counts down without a city or an alliance behind it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/handle.h"

namespace engine {
class Object;
class Image;
}  // namespace engine

namespace core {

class PlotTimerLists;
struct AllianceTimerLists;
struct TimerDataUnit;
struct TimerRebuild;

// The parts of one castle plot that its timers show themselves on.
struct TimerPlotParts {
    engine::Handle<engine::Object> constructionAnimationGO;
    engine::Handle<engine::Image> levelBg;               // the building's level badge
    engine::Handle<engine::Image> levelCircleIndicator;  // the ring around it
};

struct TimerHooks {
    // The city. `findPlot` gives the plot's parts, or nothing for a plot missing from the plot table.
    std::function<std::optional<TimerPlotParts>(const std::string& plot)> findPlot;
    std::function<void(const std::string& plot, bool on)> setUnderConstruction;
    std::function<void(const std::string& plot, bool on)> setCurrentlyProductive;
    std::function<PlotTimerLists*()> plotToTimerDic;
    // Whether the plot is the one whose building screen is open, and its upgrade and deconstruct buttons.
    std::function<bool(const std::string& plot)> isSelectedPlot;
    std::function<void()> enableSelectedPlotButtons;
    std::function<void(const std::string& plot)> CancelBuildingUpgradation;

    // The alliance's timer lists, and its request for help on one of the player's timers (the timers' Help
    // buttons).
    std::function<AllianceTimerLists*()> allianceLists;
    std::function<void(const std::string& timerId)> askForHelp;

    // Research: closes the research book's timer panel.
    std::function<void()> closeResearchTimerUINode;

    // Navigation: opens a node (a panel's or screen's object). Empty: the node's TimerNodeSwitch, or else
    // the node's object is shown.
    std::function<void(engine::Object& node)> goNextNode;
};

// A feature's timer builder: a fresh, unregistered record, or null when it builds none (already registered).
using TimerBuilder = std::function<std::shared_ptr<TimerDataUnit>(const TimerRebuild& rebuild)>;

// The builders through which a sped-up or helped timer is made again, one for each kind of city timer.
struct TimerBuilders {
    TimerBuilder GetAcademyTimerData;   // research
    TimerBuilder GetHospitalTimerData;  // healing
    TimerBuilder GetTroopTimerData;     // training
    TimerBuilder GetForgeTimerData;     // forging
    TimerBuilder GetBuildingTimerData;  // construction and upgrade
};

}  // namespace core
