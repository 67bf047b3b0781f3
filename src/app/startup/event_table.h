#pragma once
// The socket's events, one row each in the order the channel registers them: every push the game hears, and
// who handles it. Each feature adds its rows here as it lands.

namespace app {

void RegisterEventTable();

}  // namespace app
