#pragma once
// A rectangle kept the size of another (see RectSizeFollower).

#include "ui/effects/rect_size_follower.h"

namespace ui {

class CopyRectSizeToRectSize final : public RectSizeFollower {};

}  // namespace ui
