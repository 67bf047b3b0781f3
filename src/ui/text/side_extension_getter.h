#pragma once
// Sits on each elbow link of a tree graph: its four pieces, in the order of GraphGenerator::InsideExt.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class SideExtensionGetter final : public engine::Component {
public:
    std::vector<engine::Handle<engine::RectTransform>> sideExt;
};

}  // namespace ui
