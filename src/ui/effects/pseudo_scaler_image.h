#pragma once
// An image kept the size of the frame it stands in (see RectSizeFollower).

#include "ui/effects/rect_size_follower.h"

namespace ui {

class PseudoScalerImage final : public RectSizeFollower {};

}  // namespace ui
