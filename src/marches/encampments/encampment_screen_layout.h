#pragma once
// The encampment list over the map screen, and the round button beside the map's own that opens it and asks the
// server for the player's encampments.

namespace engine {
class Object;
}

namespace marches {

class EncampmentManager;

// `mapScreen` is the map's own screen; its column of round buttons takes the opening button.
void BuildEncampmentList(engine::Object& mapScreen, EncampmentManager& encampments);

}  // namespace marches
