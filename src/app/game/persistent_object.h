#pragma once
// The object kept for the whole run: the popup service (every popup and the progress circle) and the sound
// service with its listener.

namespace app {

class ClientHost;

void BuildPersistentObject(ClientHost& host);

}  // namespace app
