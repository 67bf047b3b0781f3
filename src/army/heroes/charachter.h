#pragma once
// The base of the figures the registry finds by id: a hero kind's object in the scene.

#include "core/frame/identity.h"

namespace army {

class Charachter : public core::Identity {
public:
    using core::Identity::Identity;

    float power = 0.0f;
    float speed = 0.0f;
};

}  // namespace army
