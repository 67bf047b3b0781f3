#pragma once
// The start-up queue, one row a task in queue order: the game's whole start in one place. Each feature adds its
// fetches here as it lands.

namespace app {

void RegisterStartupTable();

}  // namespace app
