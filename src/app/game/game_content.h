#pragma once
// Puts the game together on a client host: the settings into the core, the tables and their rows, the three
// scenes and the object kept for the whole run; then the loading scene opens.

namespace app {

class ClientHost;

void StartGame(ClientHost& host);

}  // namespace app
