#pragma once
// The one table of the 33 march kinds: for each, its family, the text its label starts with, whether it is drawn
// as a line, which hooks its timer carries and which option buttons its creator usually gives it. A Part of the
// game that creates a march may give other buttons; the table holds the usual ones.

#include <cstdint>
#include <string>
#include <string_view>

#include "marches/march_timers/march_enums.h"

namespace marches {

// The ten speed-up requests a march timer's item pays through, as the game names them, and none.
enum class SpeedUpPath : std::uint8_t {
    None,
    scoutMarchSpeedUp,
    attackMarchSpeedUp,
    encampmentMarchSpeedUp,
    resoureceMarchSpeedUp,
    resourceDonateSpeedUp,
    troopDonateSpeedUp,
    rallyJoinMarchSpeedUp,
    rallyMarchSpeedUp,
    monsterMarchSpeedUp,
    heroReturnSpeedUp,
};

// What a kind's speed-up hook lets the rebuilt timer offer: a march on its way keeps speed-up and recall (the
// monster march sets only the recall flag), the way home after an attack drops the recall, and any other way
// home offers speed-up and leaves the recall flag as it came.
enum class SpeedUpStage : std::uint8_t { Going, GoingRecallOnly, Returning, ReturningWithoutRecall };

// The option buttons: speed-up, speed-up and recall, or the withdrawal from a tile.
enum class MarchButtons : std::uint8_t { None, S, SR, W };

struct MarchKind {
    EnumData::MarchTimerTypes kind;
    EnumData::MarchMasterTypes family;
    std::string_view label;  // empty: no label at all
    bool named;              // the label goes on with the other party's name
    bool line;               // drawn on the map with its marker
    SpeedUpPath speedUp;
    SpeedUpStage stage;
    bool recall;
    bool update;
    MarchButtons buttons;
};

// The kind's row, or null (logged) for a value outside the table.
const MarchKind* KindOf(EnumData::MarchTimerTypes kind);
// The label of a march of this kind with this name: the kind's text, then the name where the kind names one.
std::string LabelOf(const MarchKind& kind, const std::string& name);

}  // namespace marches
