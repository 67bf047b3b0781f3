#pragma once
// Marks an object that stands at a numbered place in a list; the list keeps the numbers.

#include "engine/scene/component.h"

namespace ui {

class IndexBehaviour final : public engine::Component {};

}  // namespace ui
