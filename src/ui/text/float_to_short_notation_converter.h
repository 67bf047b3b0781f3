#pragma once
// A placeholder kept on a few scene objects; it does nothing. Amounts are shortened by SHNConverter.

#include "engine/scene/component.h"

namespace ui {

class FloatToShortNotationConverter final : public engine::Component {};

}  // namespace ui
