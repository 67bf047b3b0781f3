#pragma once
// Marks a label whose text may be cut short; the label's own overflow setting does the cutting.

#include "engine/scene/component.h"

namespace ui {

class StringTruncater final : public engine::Component {};

}  // namespace ui
