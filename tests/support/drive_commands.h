#pragma once
// The drive program's commands on a Player: one line in, one JSON line out, {"ok":true,...} or
// {"ok":false,"error":"..."}. The same table serves ./play --drive and a second client in a child process.

#include <string>
#include <string_view>

namespace support {

class Player;

// Runs one command line. Never throws: a failed step, a bad number or an unknown command is an error answer.
std::string RunDriveCommand(Player& player, std::string_view line);

}  // namespace support
