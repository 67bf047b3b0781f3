#pragma once
// The castle view's own shield over the player's city, for a scene to switch by hand; the shield's ambience shows
// the same dome when the shield goes up.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace world {

class CastleKVManager final : public engine::Component {
public:
    engine::Handle<engine::Object> peaceShield;

    void EnablePeaceShield();
    void DisablePeaceShield();
};

}  // namespace world
