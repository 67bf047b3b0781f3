#pragma once
// Holds the cover image of a card, for the screen that swaps it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace ui {

class CoverGetter1 final : public engine::Component {
public:
    engine::Handle<engine::Image> coverGo;
};

}  // namespace ui
