#pragma once
// A placeholder kept on a few scene objects; it does nothing.

#include "engine/scene/component.h"

namespace ui {

class ScamScript final : public engine::Component {};

}  // namespace ui
