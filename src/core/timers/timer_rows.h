#pragma once
// The timer rows and option buttons, built from the screen kit. Every row is a fresh copy made by its
// function, with its TimerScript wired to its text, label and bar.
//
//   timeManager.ProgressBar = core::BuildTimerProgressRow;
//   TimerScript& row = core::BuildTimerProgressRow(holder).Require<core::TimerScriptExtension>();
//   row.AddTimerOptionButtons({icons::SpeedUp, icons::Cross}, {speedUp, cancel});

#include <string_view>

#include "art/skins/skin.h"

namespace engine {
class Object;
}

namespace core {

class TimeManager;

// The list row of a timer panel, 132 high: icon, label, bar with the time on it, and its option buttons.
engine::Object& BuildTimerProgressRow(engine::Object& parent);
// The row of an alliance member's timer in the help list: the same, in the help list's look.
engine::Object& BuildAllianceHelpTimerRow(engine::Object& parent);
// The timer row inside a building screen ("BuildingScreenTimerPrefab"): label over a full-width bar.
engine::Object& BuildBuildingScreenTimerRow(engine::Object& parent);
// The row the option buttons go in, and one option button (round, with its counter under it).
engine::Object& BuildTimerOptionRow(engine::Object& parent);
engine::Object& BuildTimerOptionButton(engine::Object& parent);
// The round button's colour for an option's icon: blue speed-up and recall, green help and finish, red cancel.
art::Skin TimerOptionSkin(std::string_view icon);

// The timer panels of the gameplay screen under `parent`: the list holders and the list nodes (each with a
// TimeHeader), the open and close nodes, and the row templates and icons, all handed to `timers`.
void BuildTimerPanels(engine::Object& parent, TimeManager& timers);

}  // namespace core
