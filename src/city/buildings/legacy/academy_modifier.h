#pragma once
// A first-generation Academy component that does nothing where a scene carries it.

#include "engine/scene/component.h"

namespace city::legacy {

class AcademyModifier final : public engine::Component {};

}  // namespace city::legacy
