#pragma once
// Marks a scroll view used for moving between pages; the scroll view itself does the work.

#include "engine/scene/component.h"

namespace ui {

class NavigationScrollView final : public engine::Component {};

}  // namespace ui
