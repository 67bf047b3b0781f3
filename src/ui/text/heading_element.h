#pragma once
// The text of a heading row, for the screen that fills it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace ui {

class HeadingElement final : public engine::Component {
public:
    engine::Handle<engine::Label> headingText;
};

}  // namespace ui
